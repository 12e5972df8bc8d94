#include "decls/parser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "base/fatal_error.h"
#include "decls/buildable_names.h"
#include "decls/clashing_names.h"
#include "decls/parameter_names.h"
#include "decls/parameter_position.h"
#include "decls/reserved_words.h"
#include "decls/symbol_names.h"
#include "decls/type_suffixes.h"
#include "decls/usable_names.h"
#include "text/byte_search.h"

namespace quillstem {

namespace {

using Piece = FunctionLineParser::Piece;

// What a walk over a declaration stops at, as bits by code.
enum StopClass : std::uint8_t {
  kOpening = 1,  // "("
  kClosing = 2,  // ")"
  kComma = 4,
  kSuffix = 8,  // "%", "#" or "$"
  kColon = 16,
  kTypeMarks = kSuffix | kColon,
};

constexpr std::array<std::uint8_t, 256> kStopClasses = [] {
  std::array<std::uint8_t, 256> classes{};
  classes['('] = kOpening;
  classes[')'] = kClosing;
  classes[','] = kComma;
  for (const TypeWord& row : kTypeWords) {
    if (row.suffix != 0) classes[static_cast<unsigned char>(row.suffix)] = kSuffix;
  }
  classes[':'] = kColon;
  return classes;
}();

// The position of the next code from `from` on that is of one of `classes`,
// or the size of `text`. The walk goes a byte at a time: names and
// parameters are a few bytes long, and for them a table look-up per byte
// beats a word-at-a-time search with its set-up and its last partial word.
std::size_t NextOf(std::uint8_t classes, TextView text, std::size_t from) {
  while (from < text.size() && (kStopClasses[static_cast<unsigned char>(text[from])] & classes) == 0) ++from;
  return from;
}

std::size_t NextInHead(TextView text, std::size_t from) { return NextOf(kOpening | kClosing | kTypeMarks, text, from); }
std::size_t NextBracket(TextView text, std::size_t from) { return NextOf(kOpening | kClosing, text, from); }
std::size_t NextInParameters(TextView text, std::size_t from) { return NextOf(kClosing | kComma, text, from); }
std::size_t NextInPiece(TextView text, std::size_t from) { return NextOf(kClosing | kComma | kTypeMarks, text, from); }

// `text` with its suffixes rewritten, appended to the text begun.
void AppendRewritten(TextView text, TextArena& texts) {
  ForEachRewrittenPiece(text, [&texts](TextView piece) { texts.Append(piece); });
}

void RewriteSuffixes(TextView text, Text& rewritten) {
  rewritten.clear();
  ForEachRewrittenPiece(text, [&rewritten](TextView piece) { rewritten.append(piece); });
}

// The bytes written since `offset`, without their blanks at both ends; the
// trailing ones are taken back.
Piece Trimmed(std::size_t offset, TextArena& texts) {
  while (texts.Length() > offset && IsBlank(texts.LastWritten())) texts.DropLast(1);
  const TextView written = texts.Written(offset, texts.Length() - offset);
  std::size_t leading = 0;
  while (leading < written.size() && IsBlank(written[leading])) ++leading;
  return {offset + leading, written.size() - leading};
}

Piece AppendTrimmed(TextView text, TextArena& texts) {
  const TextView trimmed = TrimBlanks(text);
  const Piece piece{texts.Length(), trimmed.size()};
  texts.Append(trimmed);
  return piece;
}

// The result type: where the mark alone gives it (ResultRowOfMark), its
// row's word as it stands, which needs no copy; otherwise the mark's word and
// the text after it, rewritten and trimmed, whose row is that of the words.
struct ResultType {
  PaddedText word;
  std::optional<Piece> written;
  TypeRow row;
};

ResultType ParseResultType(const HeadSpans& head, TextArena& texts) {
  if (TrimBlanks(head.rest).empty()) {
    const TypeRow row = ResultRowOfMark(head.mark);
    return {TypeWordOf(row).word(), std::nullopt, row};
  }
  const PaddedText word = TypeMarkOf(head.mark->code).substr(1);
  const std::size_t offset = texts.Length();
  texts.Append(word);
  AppendRewritten(head.rest, texts);
  const Piece written = Trimmed(offset, texts);
  return {word, written, RowOfWord(texts.Written(written.offset, written.length))};
}

// The room of a position's rules (DecidePosition) in the parser: the
// parameter being written at the arena's end from `offset` on, its name
// first, then its type.
class WrittenParameterRoom {
 public:
  static constexpr bool kSuffixesAlone = false;

  WrittenParameterRoom(std::size_t offset, TextArena& texts)
      : offset_(offset), nameSize_(texts.Length() - offset), texts_(texts) {}
  PaddedText Name() const { return texts_.Written(offset_, nameSize_); }
  std::uint64_t FirstWord() const { return FirstWordOf(Name().view()); }
  bool NeedsCut() const { return nameSize_ == 0 || HasCutCode(Name()); }
  void Cut() {
    const std::size_t cut = CutPointerAndObject(texts_.WrittenCodes(offset_), nameSize_);
    texts_.DropLast(nameSize_ - cut);
    nameSize_ = cut;
  }
  void PutInFront(TextView text) {
    texts_.AppendRepeated(text.size(), '_');
    char* const name = texts_.WrittenCodes(offset_);
    std::memmove(name + text.size(), name, nameSize_);
    std::memcpy(name, text.data(), text.size());
    nameSize_ += text.size();
  }
  void PutType(const MarkType& type) { texts_.Append(type.Typed()); }
  void Append(TextView text) { texts_.Append(text); }
  TextView TypeWord() const { return texts_.Written(offset_, texts_.Length() - offset_).view().substr(nameSize_ + 1); }
  Piece Written() const { return {offset_, texts_.Length() - offset_}; }

 private:
  const std::size_t offset_;
  std::size_t nameSize_;
  TextArena& texts_;
};

PaddedText View(PaddedText text, Piece piece) { return text.substr(piece.offset, piece.length); }

}  // namespace

// The first stage: where the head's name, its result mark and what follows
// the mark stand, and the list between the "(" and the first ")". False
// where the brackets are missing: no "(" before the first ")", or no ")"
// after it.
bool FunctionLineParser::ScanDeclaration(TextView left) {
  const std::size_t mark = NextInHead(left, 0);
  const bool headHasMark = mark < left.size() && IsTypeMark(left[mark]);
  const std::size_t open = headHasMark ? NextBracket(left, mark + 1) : mark;
  if (open == left.size() || left[open] == ')') return false;
  head_.name = left.substr(0, headHasMark ? mark : open);
  head_.mark = !headHasMark ? kNoMark : left[mark] == ':' ? kColonMark : &TypeOfMark(left[mark]);
  head_.rest = headHasMark ? left.substr(mark + 1, open - mark - 1) : TextView{};
  const TextView rest = left.substr(open + 1);
  const std::size_t close = FindByte(rest.data(), rest.size(), ')');
  if (close == rest.size()) return false;
  list_ = rest.substr(0, close);
  return true;
}

namespace {

// The list's pieces between its commas one after the other, each with where
// its first suffix stands (its size where it has none).
class PieceCursor {
 public:
  explicit PieceCursor(TextView list) : list_(list) {}

  struct PieceSpan {
    TextView text;
    std::size_t firstMark;
    bool first;
    bool last;
  };
  PieceSpan Next() {
    const std::size_t start = start_;
    std::size_t end = NextInPiece(list_, start);
    const std::size_t firstMark = end - start;
    if (end < list_.size() && IsTypeMark(list_[end])) end = NextInParameters(list_, end + 1);
    start_ = end + 1;
    return {list_.substr(start, end - start), firstMark, start == 0, end == list_.size()};
  }

 private:
  TextView list_;
  std::size_t start_ = 0;
};

// A piece's spans (PositionSpans), from where its first suffix or colon
// stands (`firstMark`, its size where it has none). The first and the last
// piece lose the list's blanks on the brackets' side.
PositionSpans ScanPosition(const PieceCursor::PieceSpan& piece) {
  TextView raw = piece.text;
  std::size_t firstMark = piece.firstMark;
  if (piece.first) {
    raw = TrimLeadingBlanks(raw);
    firstMark -= piece.text.size() - raw.size();
  }
  if (piece.last) {
    raw = TrimTrailingBlanks(raw);
    firstMark = std::min(firstMark, raw.size());
  }
  PositionSpans spans;
  if (firstMark == raw.size()) {
    spans.name = TrimBlanks(raw);
  } else {
    spans.name = TrimLeadingBlanks(raw.substr(0, firstMark));
    spans.mark = raw[firstMark] == ':' ? kColonMark : &TypeOfMark(raw[firstMark]);
    spans.rest = TrimTrailingBlanks(raw.substr(firstMark + 1));
  }
  spans.blankBeside = !raw.empty() && (IsBlank(raw.front()) || IsBlank(raw.back()));
  return spans;
}

}  // namespace

// Each piece read (ScanPosition), then decided (DecidePosition) as its
// name is written into the record's text.
void FunctionLineParser::WriteParameters(bool stringResult, TextArena& texts) {
  params_.clear();
  PieceCursor pieces(list_);
  for (std::size_t position = 1;; ++position) {
    const PieceCursor::PieceSpan piece = pieces.Next();
    const PositionSpans spans = ScanPosition(piece);
    if (spans.empty()) {
      params_.push_back({});
    } else {
      const std::size_t offset = texts.Length();
      texts.Append(spans.name);
      WrittenParameterRoom room(offset, texts);
      DecidePosition(spans, room, position, stringResult);
      params_.push_back(room.Written());
    }
    if (piece.last) return;
  }
}

// The declaration's parts are found first (ScanDeclaration), then given
// their meaning: the record's texts are written into the list's arena, each
// parameter's name decided as it is written, and become its fields; the
// rules for the whole record, the check that every name is usable and the
// glue's names follow.
void FunctionLineParser::ParseFunctionLine(TextView left, TextView declaredSymbol, FunctionList& list) {
  FunctionData& record = FunctionData::AddFunction(list);
  TextArena& texts = list.texts();
  if (!ScanDeclaration(left)) ThrowWithDeclaration("Missing brackets in ", left);

  texts.Begin();
  const Piece fname = AppendTrimmed(head_.name, texts);
  const ResultType rtype = ParseResultType(head_, texts);
  WriteParameters(rtype.row == TypeRow::kString, texts);
  const PaddedText text = texts.Finish();

  record.fname = View(text, fname);
  record.rtype = rtype.written ? View(text, *rtype.written) : rtype.word;
  record.resultType = rtype.row;
  const std::span<Parameter> params = list.parameterArrays().Keep(params_.size());
  // The name's length and the type's row are found again from the text, as
  // the decider gave them: kept with each parameter while the text was
  // written, they took a line of a million parameters 15 MB more.
  for (std::size_t i = 0; i < params_.size(); ++i) {
    if (params_[i].length > kLongestParameterText) ThrowWithDeclaration("Unusable name in ", left);
    params[i] = MakeParameter(View(text, params_[i]));
  }
  record.mparams = params;
  MakeNamesBuildable(record, list);
  if (!HasUsableNames(record)) ThrowWithDeclaration("Unusable name in ", left);
  DecideCTypes(record);
  // After the name rules, which may keep texts of their own: the names are
  // made from the final `fname`.
  KeepGlueNames(record, declaredSymbol, texts);
}

// The message shows the declaration as the suffix rewriting saw it: with its
// reserved names escaped and everything after the escaped list's ")" gone.
void FunctionLineParser::ThrowWithDeclaration(TextView message, TextView left) {
  RewriteSuffixes(EscapeReservedParams(left, escaped_), rewritten_);
  throw FatalError(Join({message, rewritten_, "!"}));
}

}  // namespace quillstem
