#include "decls/parser.h"

#include <array>
#include <cstdint>
#include <optional>

#include "base/fatal_error.h"
#include "decls/buildable_names.h"
#include "decls/reserved_words.h"
#include "decls/symbol_names.h"
#include "decls/type_suffixes.h"
#include "decls/usable_names.h"

namespace quillstem {

namespace {

using Piece = FunctionLineParser::Piece;

// What each code stands for once the suffixes are rewritten, indexed by
// code: a suffix stands for its type word and a colon for itself, since a
// rewritten suffix is told by its colon. Empty for every other code.
constexpr PaddedLiteral kColonMark(":");

constexpr std::array<PaddedText, 256> kTypeMarkOf = [] {
  std::array<PaddedText, 256> marks{};
  for (const TypeWord& row : kTypeWords) {
    if (row.suffix != 0) marks[static_cast<unsigned char>(row.suffix)] = row.typed;
  }
  marks[':'] = kColonMark;
  return marks;
}();

PaddedText TypeMarkOf(char code) { return kTypeMarkOf[static_cast<unsigned char>(code)]; }
bool IsTypeMark(char code) { return !TypeMarkOf(code).empty(); }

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
std::size_t NextInParameters(TextView text, std::size_t from) {
  return NextOf(kClosing | kComma | kTypeMarks, text, from);
}
std::size_t NextSuffix(TextView text, std::size_t from) { return NextOf(kSuffix, text, from); }

// Hands `append` the pieces of `text` with its suffixes rewritten, in order.
template <typename Append>
void ForEachRewrittenPiece(TextView text, Append append) {
  for (std::size_t from = 0;;) {
    const std::size_t suffix = NextSuffix(text, from);
    append(text.substr(from, suffix - from));
    if (suffix == text.size()) return;
    append(TypeMarkOf(text[suffix]));
    from = suffix + 1;
  }
}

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

// The result type: the text after the head's first suffix (or colon),
// rewritten and trimmed. Almost always the suffix ends the head and the type
// is its word as it stands, which needs no copy.
struct ResultType {
  PaddedText word;
  std::optional<Piece> written;
};

ResultType ParseResultType(char mark, TextView rest, TextArena& texts) {
  const PaddedText word = TypeMarkOf(mark).substr(1);
  if (TrimBlanks(rest).empty()) return {word, std::nullopt};
  const std::size_t offset = texts.Length();
  texts.Append(word);
  AppendRewritten(rest, texts);
  return {word, Trimmed(offset, texts)};
}

// A parameter written as it was walked: trimmed, given its underscores if it
// is a reserved name and ":Int" if it has no type. `raw` is the piece between
// its commas, with its blanks (the first and the last piece lose theirs on
// the brackets' side, since the list between the brackets is trimmed first).
Piece FinishParameter(TextView raw, std::size_t offset, bool typed, TextArena& texts, Text& bareName) {
  if (const std::size_t underscores = ReservedPieceMatches(raw, bareName); underscores != 0) {
    // A reserved name holds no blank, so its text is the piece rewritten:
    // written again, behind its underscores.
    texts.DropLast(texts.Length() - offset);
    texts.AppendRepeated(underscores, '_');
    AppendRewritten(raw, texts);
  }
  Piece param = Trimmed(offset, texts);
  if (param.length != 0 && !typed) {
    texts.Append(kIntegerType);
    param.length += kIntegerType.size();
  }
  return param;
}

struct WrittenPiece {
  std::size_t end;  // where the "," or ")" after it stands, or the size of the text
  bool typed;       // it held a suffix or a colon
};

// The piece of `rest` from `start` to the next "," or ")", appended to the
// text begun with its suffixes rewritten.
WrittenPiece WriteRewrittenPiece(TextView rest, std::size_t start, TextArena& texts) {
  bool typed = false;
  std::size_t from = start;
  std::size_t stop = NextInParameters(rest, from);
  while (stop < rest.size() && IsTypeMark(rest[stop])) {
    texts.Append(rest.substr(from, stop - from));
    texts.Append(TypeMarkOf(rest[stop]));
    typed = true;
    from = stop + 1;
    stop = NextInParameters(rest, from);
  }
  texts.Append(rest.substr(from, stop - from));
  return {stop, typed};
}

PaddedText View(PaddedText text, Piece piece) { return text.substr(piece.offset, piece.length); }

}  // namespace

// Walks `rest`, the text after the "(", up to its first ")", writing each
// parameter into the record's text as it goes. Returns the position of that
// ")", or the size of `rest` when there is none.
std::size_t FunctionLineParser::ParseParameters(TextView rest, TextArena& texts) {
  params_.clear();
  for (std::size_t start = 0;;) {
    const std::size_t offset = texts.Length();
    const WrittenPiece piece = WriteRewrittenPiece(rest, start, texts);
    if (piece.end == rest.size()) return piece.end;
    const bool last = rest[piece.end] == ')';
    TextView raw = rest.substr(start, piece.end - start);
    if (start == 0) raw = TrimLeadingBlanks(raw);
    if (last) raw = TrimTrailingBlanks(raw);
    params_.push_back(FinishParameter(raw, offset, piece.typed, texts, bareName_));
    if (last) return piece.end;
    start = piece.end + 1;
  }
}

// One walk over the declaration: the head up to its first "(" (noting its
// first suffix), then the parameters up to the first ")". The record's texts
// are written into the list's arena on the way and become its fields once
// the brackets are known to be right.
void FunctionLineParser::ParseFunctionLine(TextView left, TextView declaredSymbol, FunctionList& list) {
  FunctionData& record = FunctionData::AddFunction(list);
  TextArena& texts = list.texts();

  const std::size_t mark = NextInHead(left, 0);
  const bool headHasMark = mark < left.size() && IsTypeMark(left[mark]);
  const std::size_t open = headHasMark ? NextBracket(left, mark + 1) : mark;
  if (open == left.size() || left[open] == ')') ThrowWithDeclaration("Missing brackets in ", left);

  texts.Begin();
  const TextView head = left.substr(0, open);
  const Piece fname = AppendTrimmed(head.substr(0, headHasMark ? mark : open), texts);
  const ResultType rtype =
      headHasMark ? ParseResultType(left[mark], head.substr(mark + 1), texts) : ResultType{kNoResultType, std::nullopt};
  const TextView rest = left.substr(open + 1);
  if (ParseParameters(rest, texts) == rest.size()) ThrowWithDeclaration("Missing brackets in ", left);
  const PaddedText text = texts.Finish();

  record.fname = View(text, fname);
  record.rtype = rtype.written ? View(text, *rtype.written) : rtype.word;
  record.resultType = RowOfWord(record.rtype);
  const std::span<Parameter> params = list.parameterArrays().Keep(params_.size());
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
