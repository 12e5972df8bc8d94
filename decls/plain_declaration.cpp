#include "decls/plain_declaration.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

#include "decls/buildable_names.h"
#include "decls/clashing_names.h"
#include "decls/fast_path_check.h"
#include "decls/parameter_names.h"
#include "decls/parameter_position.h"
#include "decls/symbol_names.h"
#include "decls/type_suffixes.h"
#include "text/byte_search.h"
#include "text/line_reader.h"
#include "text/padded_text.h"

namespace quillstem {

namespace {

using Word = std::uint64_t;
constexpr std::size_t kWordSize = sizeof(Word);

// The walk looks at no more codes than this, and a longer declaration goes
// through the general rules: the room reserved for a record's text grows
// with what the walk may see.
constexpr std::size_t kLongestPlainLine = 1024;

// ---- Reading the line a word at a time ----

// The eight codes from `at` on, or, closer than that to `end`, the codes up
// to `end` followed by zero bytes: a load that ends at `end` and is shifted
// down, which needs eight codes before `end` in the text.
Word LoadBefore(const char* at, const char* end) {
  const auto left = static_cast<std::size_t>(end - at);
  if (left >= kWordSize) return LoadWord(at);
  if (left == 0) return 0;
  return LoadWord(end - kWordSize) >> (8 * (kWordSize - left));
}

// Names are read sixteen codes at a time, in a vector of the compiler's
// vector extension: one SSE2 register on x86-64, where a name of up to 15
// codes (nearly every one) is told by a handful of vector operations, where
// 64-bit words needed a dozen for every eight codes. The vectors stay inside
// one function: passed or returned, they would take another calling
// convention where the target has no vector registers (32-bit x86).
constexpr std::size_t kBlockSize = 16;

// Copies the sixteen codes at `codes` to `out`; returns where the first
// code that stops a name stands among them, or 16 where none does. A name
// holds the ASCII letters, digits and "_"; every other code stops it: the
// colon that ends the declaration, blanks, brackets, suffixes, "." and "*",
// the codes from 128 on and the zero bytes past the text's end among them.
[[gnu::always_inline]] inline std::size_t CopyBlockToStop(const char* codes, char* out) {
  using Block = unsigned char __attribute__((vector_size(kBlockSize)));
  using SignedBlock = signed char __attribute__((vector_size(kBlockSize)));
  using Halves = std::uint64_t __attribute__((vector_size(kBlockSize)));
  Block block;
  std::memcpy(&block, codes, kBlockSize);
  std::memcpy(out, &block, kBlockSize);
  // A range of codes is moved to the bottom of the signed bytes, where one
  // signed comparison (which SSE2 has, unlike an unsigned one) tells it;
  // "A" to "Z" are folded onto "a" to "z" first.
  const auto letters = reinterpret_cast<SignedBlock>((block | 0x20) + (0x80 - 'a')) < -0x80 + ('z' - 'a' + 1);
  const auto digits = reinterpret_cast<SignedBlock>(block + (0x80 - '0')) < -0x80 + ('9' - '0' + 1);
  const auto underscores = reinterpret_cast<SignedBlock>(block) == '_';
  const auto nameCodes = reinterpret_cast<Halves>(letters | digits | underscores);
  if (const Word stops = ~nameCodes[0]; stops != 0) return FirstFlaggedByte(stops);
  if (const Word stops = ~nameCodes[1]; stops != 0) return kWordSize + FirstFlaggedByte(stops);
  return kBlockSize;
}

struct Name {
  std::size_t length;
  Word firstWord;  // its first eight codes and whatever follows them
};

// The rest of a name from `length` codes on, as CopyName copies it: for a
// name of 16 codes or more, or one that ends less than a block before `end`,
// whose last block is read from a copy with zero bytes after the codes.
[[gnu::noinline]] std::size_t CopyNameFrom(const char* at, const char* end, char* out, std::size_t length) {
  for (; end - (at + length) >= static_cast<std::ptrdiff_t>(kBlockSize); length += kBlockSize) {
    if (const std::size_t stop = CopyBlockToStop(at + length, out + length); stop != kBlockSize) return length + stop;
  }
  char padded[kBlockSize] = {};
  std::memcpy(padded, at + length, static_cast<std::size_t>(end - (at + length)));
  return length + CopyBlockToStop(padded, out + length);
}

// Copies the name at `at` to `out` a block at a time. Up to a block beyond
// the name is written too. Nearly every name is shorter than a block and
// more than a block away from `end`: one load and one store. A function's
// name, longer than a parameter's (a third of those of real files have 16
// codes or more), takes its second block inline too.
template <std::size_t inlineBlocks = 1>
[[gnu::always_inline]] inline Name CopyName(const char* at, const char* end, char* out) {
  if (end - at < static_cast<std::ptrdiff_t>(inlineBlocks * kBlockSize)) [[unlikely]] {
    const std::size_t length = CopyNameFrom(at, end, out, 0);
    return {length, LoadWord(out)};
  }
  const Word first = LoadWord(at);
  for (std::size_t block = 0; block < inlineBlocks; ++block) {
    const std::size_t stop = CopyBlockToStop(at + block * kBlockSize, out + block * kBlockSize);
    if (stop != kBlockSize) [[likely]]
      return {block * kBlockSize + stop, first};
  }
  return {CopyNameFrom(at, end, out, inlineBlocks * kBlockSize), first};
}

// Whether the `size` codes at `line`, which end before `end`, are those of
// `name`, compared a word at a time; the last word ends with the codes and
// may overlap the one before.
bool SameCodes(const char* line, const char* end, PaddedText name) {
  const std::size_t size = name.size();
  if (size < kWordSize) {
    const Word mask = (Word{1} << (8 * size)) - 1;
    return ((LoadBefore(line, end) ^ LoadWord(name.data())) & mask) == 0;
  }
  for (std::size_t at = 0; at + kWordSize < size; at += kWordSize) {
    if (LoadWord(line + at) != LoadWord(name.data() + at)) return false;
  }
  return LoadWord(line + size - kWordSize) == LoadWord(name.data() + size - kWordSize);
}

// Codes that stand between the pieces of a line as blanks do (blanks, tabs
// and the other codes of 32 and less that the general rules trim), but for
// the line's end (a line feed, a zero byte) and a carriage return, which the
// line reader drops and which the walk leaves to the general rules: a bit
// for each code up to 32.
constexpr std::uint64_t kInlineBlanks =
    ((std::uint64_t{1} << 33) - 1) & ~(std::uint64_t{1} << '\n' | std::uint64_t{1} << '\r' | std::uint64_t{1});

constexpr bool IsAboveBlanks(char code) { return static_cast<unsigned char>(code) > 32; }

constexpr bool IsInlineBlank(char code) {
  return !IsAboveBlanks(code) && (kInlineBlanks >> static_cast<unsigned char>(code) & 1u) != 0;
}

// Most lines hold no blank between most of their pieces, and one after a
// comma: a code above 32, which is no blank, is told by one comparison
// before the loop. `at` is at most `end`, and the code at `end` may be read
// (the text is padded); the skip stops there whatever it is.
[[gnu::always_inline]] inline const char* SkipBlanks(const char* at, const char* end) {
  if (IsAboveBlanks(*at)) [[likely]]
    return at;
  // One blank, as after a comma, by two comparisons more.
  if (*at == ' ' && at < end && IsAboveBlanks(at[1])) return at + 1;
  while (at < end && IsInlineBlank(*at)) ++at;
  return at;
}

// "." (0x2E) and "*" (0x2A) differ in one bit only, and no other code gives
// 0x2E with that bit set.
constexpr bool IsCutCode(char code) { return (code | 0x04) == '.'; }

// The runs of name codes after a "." or a "*", and those codes, that follow
// the `length` codes of a raw name at `at` already copied to `out`; returns
// the raw name's whole length. Out of line: in the walk's loop, the setting
// up of its copy cost every parameter, most of which have no such code.
[[gnu::noinline]] std::size_t CopyCutRuns(const char* at, const char* end, char* out, std::size_t length) {
  while (at + length < end && IsCutCode(at[length])) {
    out[length] = at[length];
    ++length;
    length += CopyName(at + length, end, out + length).length;
  }
  return length;
}

// ---- The name rules, as far as a plain line needs them ----

// What is left of the parameter rules for a plain line once each name has
// been through rules 1 to 3 (rule 4, MendRepeatedParameterNames): names of
// different first codes or lengths differ, so where those do no name
// repeats and the rules have nothing more to do.
class NameWatch {
 public:
  // `firstWord` holds the name's first codes.
  void See(TextView name, Word firstWord) {
    // Most names start with a lower-case letter, which leaves the first
    // code alone 26 of the 64 bits; the length spreads names of one first
    // letter over others.
    const std::size_t key = static_cast<unsigned char>(firstWord) + 7 * name.size();
    const Word bit = Word{1} << (key & 63u);
    repeated_ |= firstCodes_ & bit;
    firstCodes_ |= bit;
  }
  // Whether two names share their key's bit: only then can a name repeat.
  bool MayRepeat() const { return repeated_ != 0; }

 private:
  Word firstCodes_ = 0;  // a bit for each name's first code and length
  Word repeated_ = 0;
};

// Whether two named positions have the same name: where none has, rule 4
// changes nothing and the walk's names are final. The watch above leaves
// few lines to this, which compares at most 16 names pairwise where the
// rule itself took several times as long. Out of line: inlined, its loop
// took registers from the walk's own.
[[gnu::noinline]] bool AnyRepeatedName(std::span<const Parameter> params) {
  for (std::size_t i = 0; i < params.size(); ++i) {
    const TextView name = params[i].name();
    if (name.empty()) continue;
    for (std::size_t j = i + 1; j < params.size(); ++j) {
      if (params[j].name() == name) return true;
    }
  }
  return false;
}

// The room of a position's rules (DecidePosition) in the walk: the name
// where the walk copied it, up to its end, with the room's spare codes after
// it, and then its type. `hasCutCode` and `firstRun` are as the walk read
// them (PlainPosition): no "." or "*" stands in the first run, so the cut
// looks from its end on.
class WalkRoom {
 public:
  // The walk leaves every position with a colon, or with more after its
  // suffix, to the general rules.
  static constexpr bool kSuffixesAlone = true;

  WalkRoom(char* name, std::size_t length, Word firstWord, bool hasCutCode, std::size_t firstRun)
      : name_(name), end_(name + length), firstWord_(firstWord), hasCutCode_(hasCutCode), firstRun_(firstRun) {}
  TextView Name() const { return {name_, static_cast<std::size_t>(end_ - name_)}; }
  Word FirstWord() const { return firstWord_; }
  // A name the walk copied holds at least one code.
  bool NeedsCut() const { return hasCutCode_; }
  // The code after the cut name is made a colon, which ends it for the
  // word-wide tests that follow.
  void Cut() {
    end_ = name_ + CutPointerAndObject(name_, static_cast<std::size_t>(end_ - name_), firstRun_);
    *end_ = ':';
    firstWord_ = LoadWord(name_);
  }
  // A name of a word or less, as reserved words and most keywords are, is in
  // the word the room holds: written again behind the text.
  void PutInFront(TextView text) {
    const auto length = static_cast<std::size_t>(end_ - name_);
    if (length <= kWordSize) {
      StoreWord(name_ + text.size(), firstWord_);
    } else {
      std::memmove(name_ + text.size(), name_, length);
    }
    std::memcpy(name_, text.data(), text.size());
    end_ += text.size();
    firstWord_ = LoadWord(name_);
  }
  // The type word's whole block, whose codes past the word the next text
  // writes over.
  void PutType(const MarkType& type) {
    std::memcpy(end_, type.typed, sizeof type.typed);
    textEnd_ = end_ + type.size;
  }
  char* textEnd() const { return textEnd_; }

 private:
  char* const name_;
  char* end_;
  char* textEnd_ = nullptr;  // past the type, once it is put
  Word firstWord_;
  const bool hasCutCode_;
  const std::size_t firstRun_;
};

// ---- The symbol after the colon ----

// A plain line's symbol, read where it lies in the line reader's buffer.
struct PlainSymbol {
  TextView declared;  // as DeclaredSymbol gives it, or nothing where that is DllSymbolName(fname)
  const char* end;    // past its closing quote, or where the line's end is to be looked for
};

// Nearly every line declares the very name DllSymbolName gives, right after
// the colon: told by one comparison with the name's own bytes. `at` is at
// the opening quote, and before `end`.
bool IsDefaultSymbol(const char* at, const char* end, const SymbolPieces& fallback) {
  const char* const closing = at + 1 + fallback.head.size() + fallback.tail.size();
  if (closing >= end || *closing != '"') return false;
  if (!fallback.head.empty() && at[1] != fallback.head.front()) return false;
  return SameCodes(at + 1 + fallback.head.size(), end, fallback.tail);
}

// DeclaredSymbol for the codes from `at`, right after a plain line's colon,
// as the line reader's buffer holds them. Nothing at all, for the line to go
// the long way, where the buffer may differ from the line, the answer lies
// beyond `end` or the symbol needs more than a copy: a carriage return
// (which the line reader drops), blanks to trim or a control code inside
// the quotes, a "?" (which the glue's literals may have to escape), a symbol
// not closed before `end`.
std::optional<PlainSymbol> PlainDeclaredSymbol(const char* at, const char* end, const SymbolPieces& fallback) {
  at = SkipBlanks(at, end);
  // The quote is looked for first: nearly every line has one there.
  if (*at != '"' || at == end) {
    if (at == end || *at == '\r') return std::nullopt;
    return PlainSymbol{{}, at};
  }
  // The fallback name holds no quote, no line end and no control code; a
  // backslash it may hold leaves the symbol unusable, which keeps the same
  // name. Either way the record keeps no symbol of its own.
  if (IsDefaultSymbol(at, end, fallback)) return PlainSymbol{{}, at + 2 + fallback.head.size() + fallback.tail.size()};
  const char* const symbol = ++at;
  for (; at < end; at += kWordSize) {
    const Word word = LoadBefore(at, end);
    const Word stops =
        FlagBytesEqual(word, '"') | FlagBytesEqual(word, '\\') | FlagBytesEqual(word, '?') | FlagBytesBelow<32>(word);
    if (stops == 0) continue;
    const char* const stop = at + FirstFlaggedByte(stops);
    if (stop >= end || (*stop != '"' && *stop != '\\')) return std::nullopt;
    // A backslash before any closing quote: the line declares no symbol the
    // glue can take.
    if (*stop == '\\') return PlainSymbol{{}, stop};
    const TextView declared(symbol, static_cast<std::size_t>(stop - symbol));
    if (!declared.empty() && (declared.front() == ' ' || declared.back() == ' ')) return std::nullopt;
    return PlainSymbol{declared, stop + 1};
  }
  return std::nullopt;
}

// ---- The walk ----

// What the walk reads of one position, before anything is decided: its
// spans, as the general parser finds them, and its raw name, copied into the
// room as it stands.
struct PlainPosition {
  PositionSpans spans;
  char* name;            // the copy, in the room
  Name copied;           // its length is 0 for a position without a name
  std::size_t firstRun;  // its codes before a "." or a "*" (which rule 1 cuts), or all
  bool hasCutCode;       // it holds a "." or a "*"
};

// One plain line, read in three steps: the head (the name and its result
// suffix, up to the "("), the parameters one by one (up to the ")"), each
// read first (ReadPosition: its spans, as the general parser finds them,
// and its raw name's copy) and then decided by the rules both readers share
// (DecideParameter, through DecidePosition), and the finish (the colon, the
// symbol, the glue's names, the record).
//
// Nothing the walk writes is taken from the list before the finish commits
// it: the record's text goes into room reserved at the end of the list's
// arena, the parameters' texts into room reserved in its arrays, and the
// record itself is appended last. So every step may give the line up,
// returning false, and leave the list exactly as it was, for the line to
// take the general rules.
//
// The three steps are inlined into the walk of a line (WalkLine), where the
// walk is a local object whose cursors the compiler keeps in registers.
// Called, each step reads and writes them through `this`, again after every
// code it stores (a store of a char may change any object); see
// bench/README.md for what that costs.
class PlainWalk {
 public:
  PlainWalk(PaddedText text, FunctionList& list)
      : list_(list),
        line_(text.data()),
        at_(text.data()),
        // The walk stops at line feeds and zero bytes, as at every code a
        // name cannot hold, so it never runs past the line's end; it only
        // needs a bound.
        end_(at_ + std::min(text.size(), kLongestPlainLine)),
        // Each code the walk may see becomes at most a 14-code type word,
        // and every copy may run a block beyond its end; the glue's
        // names, as long as the name and the line's rest and a few more,
        // fit in what is left.
        roomSize_(2 * kWordSize * static_cast<std::size_t>(end_ - at_) + 4 * kWordSize),
        room_(list.texts().Reserve(roomSize_)),
        out_(room_.begin()),
        params_(list.parameterArrays().Reserve(kMaxPlainParameters)) {}

  bool ReadHead();
  bool ReadParameters();
  // How much of the line the walk has read, or 0 where it gives the line up.
  std::size_t Finish();

 private:
  bool ReadParameter(bool first);
  bool ReadPosition(bool first, PlainPosition& position);
  void DecideParameter(const PlainPosition& position);
  void CopyRawName(PlainPosition& position);
  bool ReadEmptyParameter();
  bool ReachColon();
  void Commit(PaddedText glueNames, std::size_t symbolSize);
  PaddedText Written(const char* from) const { return room_.Text(from, out_); }

  FunctionList& list_;
  const char* const line_;
  const char* at_;
  const char* const end_;
  const std::size_t roomSize_;
  const TextArena::Room room_;
  char* out_;
  Parameter* const params_;
  std::size_t count_ = 0;
  PaddedText fname_;
  Word fnameFirstWord_ = 0;
  TypeRow resultType_ = TypeRow::kVoid;
  NameWatch names_;
};

// A name that starts with a digit is no name; the general rules refuse it.
bool StartsWithDigit(Word firstWord) { return static_cast<unsigned char>((firstWord & 0xFF) - '0') < 10; }

// The same once rule 1 has taken out the "*" in front, as in "*3d": a name
// that starts with its cut codes is copied to `name` with a code after them
// that ends it.
bool StartsWithDigitOnceCut(const char* name) {
  while (*name == '*') ++name;
  return static_cast<unsigned char>(*name - '0') < 10;
}

// The head: blanks, the name, blanks, a suffix and blanks, the "(".
[[gnu::always_inline]] inline bool PlainWalk::ReadHead() {
  at_ = SkipBlanks(at_, end_);
  const Name name = CopyName<2>(at_, end_, out_);
  if (name.length == 0 || StartsWithDigit(name.firstWord)) return false;
  fname_ = room_.Text(out_, out_ + name.length);
  fnameFirstWord_ = name.firstWord;
  out_ += name.length;
  // A word after the name that may be read, for the pointer type's words:
  // the parameters' texts overwrite it.
  StoreWord(out_, 0);
  at_ = SkipBlanks(at_ + name.length, end_);
  if (at_ == end_) return false;
  // The head's mark, decided as the general parser decides its head's
  // (HeadSpans): the walk reads only a suffix there, right after the name,
  // blanks apart, with nothing but blanks after it.
  const MarkType& mark = TypeOfMark(*at_);
  resultType_ = ResultRowOfMark(&mark);
  if (mark.isSuffix) {
    at_ = SkipBlanks(at_ + 1, end_);
    if (at_ == end_) return false;
  }
  return *at_++ == '(' && at_ != end_;
}

// The parameters up to the first ")". The list between the brackets loses
// its blanks at both ends first, so "( )" is "()": a list of one empty
// parameter.
[[gnu::always_inline]] inline bool PlainWalk::ReadParameters() {
  at_ = SkipBlanks(at_, end_);
  if (at_ == end_) return false;
  if (*at_ == ')') {
    std::construct_at(params_ + count_++);
    ++at_;
    return true;
  }
  for (bool first = true;; first = false) {
    if (count_ == kMaxPlainParameters || !ReadParameter(first)) return false;
    const char next = *at_++;
    if (next == ')') return true;
    if (next != ',' || at_ == end_) return false;
  }
}

// A raw name: letters, digits and "_", and the "." and "*" of an object or
// a pointer, which rule 1 cuts; the position's name, its first run of name
// codes (before the first of those) and whether it holds any.
void PlainWalk::CopyRawName(PlainPosition& position) {
  position.copied = CopyName(at_, end_, out_);
  position.firstRun = position.copied.length;
  // The code after the name may be read even at the bound (the text is
  // padded); CopyCutRuns keeps to the bound itself.
  position.hasCutCode = IsCutCode(at_[position.firstRun]);
  if (position.hasCutCode) position.copied.length = CopyCutRuns(at_, end_, out_, position.firstRun);
}

// One parameter, from after the "(" or a ",": read, then decided.
bool PlainWalk::ReadParameter(bool first) {
  PlainPosition position;
  if (!ReadPosition(first, position)) return false;
  if (position.copied.length == 0) return at_ != end_ && ReadEmptyParameter();
  DecideParameter(position);
  return true;
}

// Blanks, a raw name, a suffix, blanks. False where the position is of no
// shape the walk takes.
bool PlainWalk::ReadPosition(bool first, PlainPosition& position) {
  const char* const start = at_;
  at_ = SkipBlanks(at_, end_);
  // The list's blanks at its ends are no part of its first and last pieces.
  const bool leadingBlank = !first && at_ != start;
  position.name = out_;
  CopyRawName(position);
  if (position.copied.length == 0) return true;
  if (StartsWithDigit(position.copied.firstWord)) return false;
  if (position.hasCutCode && StartsWithDigitOnceCut(position.name)) return false;
  const char* const nameEnd = at_ + position.copied.length;
  const char* const afterName = SkipBlanks(nameEnd, end_);
  if (afterName == end_) return false;
  const MarkType& type = TypeOfMark(*afterName);
  const bool typed = type.isSuffix;
  // A blank between the name and its suffix stays in the name: rare, and left
  // to the general rules.
  if (typed && afterName != nameEnd) return false;
  position.spans.name = TextView(at_, position.copied.length);
  position.spans.mark = &type;
  at_ = typed ? SkipBlanks(afterName + 1, end_) : afterName;
  if (at_ == end_) return false;
  const bool trailingBlank = at_ != (typed ? afterName + 1 : nameEnd) && *at_ != ')';
  position.spans.blankBeside = leadingBlank || trailingBlank;
  return true;
}

// The position decided (DecidePosition) where the walk copied its name, and
// the record's parameter.
void PlainWalk::DecideParameter(const PlainPosition& position) {
  char* const param = position.name;
  WalkRoom room(param, position.copied.length, position.copied.firstWord, position.hasCutCode, position.firstRun);
  const DecidedPosition decided = DecidePosition(position.spans, room, count_ + 1, resultType_ == TypeRow::kString);
  names_.See(room.Name(), room.FirstWord());
  out_ = room.textEnd();
  std::construct_at(params_ + count_++,
                    Parameter{Written(param), static_cast<std::uint32_t>(decided.nameSize), decided.type});
}

// An empty position, where a "," or the ")" follows the blanks; anything
// else without a name (a suffix alone, which rule 1 names) is left to the
// general rules.
bool PlainWalk::ReadEmptyParameter() {
  if (*at_ != ',' && *at_ != ')') return false;
  std::construct_at(params_ + count_++);
  return true;
}

// The declaration part ends at the line's first colon; whatever stands
// between the ")" and it is not used. False for a line without one, or with
// a carriage return before it, which is left to the general rules.
bool PlainWalk::ReachColon() {
  if (at_ == end_) return false;
  if (*at_ != ':') {
    while (at_ < end_ && *at_ != ':' && *at_ != '\n' && *at_ != '\0' && *at_ != '\r') ++at_;
    if (at_ == end_ || *at_ != ':') return false;
  }
  return true;
}

[[gnu::always_inline]] inline std::size_t PlainWalk::Finish() {
  if (!ReachColon()) return 0;
  const SymbolPieces fallback = DllSymbolName(fname_);
  const std::optional<PlainSymbol> declared = PlainDeclaredSymbol(at_ + 1, end_, fallback);
  if (!declared) return 0;

  // The glue's names follow, in the same room (KeepGlueNames): the pointer
  // type, which rarely clashes and is then left to the general rules, and
  // the symbol where the record keeps one. A symbol read here is never the
  // fallback: that is told apart first.
  char* const glueNames = out_;
  out_ = WritePointerTypeName(fallback, out_);
  if (IsClashingPointerType(Written(glueNames), LoadWord(glueNames + kPointerPrefix.size()))) return 0;
  // Nearly every line declares the fallback name, which leaves nothing to
  // copy: the copy's tests of the length are skipped.
  if (!declared->declared.empty()) out_ = CopyShort(declared->declared, out_);
  Commit(Written(glueNames), declared->declared.size());
  return static_cast<std::size_t>(declared->end - line_);
}

// Everything is known to be right: the room's texts and the parameters
// become the list's, and the record is appended. `glueNames` is the pointer
// type followed by the declared symbol, its last `symbolSize` codes. Debug
// builds check that the walk, its copies' overruns included, kept to the
// room it reserved.
void PlainWalk::Commit(PaddedText glueNames, std::size_t symbolSize) {
  assert(static_cast<std::size_t>(out_ - room_.begin()) + 2 * kWordSize <= roomSize_);
  list_.texts().Commit(room_, out_);
  FunctionData& record = FunctionData::AddFunction(list_);
  record.fname = fname_;
  // The Void's word is kNoResultType, which a line without a suffix has.
  record.rtype = TypeWordOf(resultType_).word();
  record.resultType = resultType_;
  // Every row the walk gives is one of a suffix or the Void, all with their
  // C types.
  record.hasCTypes = true;
  record.mparams = list_.parameterArrays().Commit(params_, count_);
  record.glue.Set(glueNames, static_cast<std::uint32_t>(symbolSize));
  if (names_.MayRepeat() && AnyRepeatedName(record.mparams)) MendRepeatedParameterNames(record, list_);
  record.glue.hasNativeName = NeedsNativeName(fname_, fnameFirstWord_);
}

}  // namespace

namespace {

[[gnu::always_inline]] inline std::size_t WalkLine(PaddedText text, FunctionList& list) {
  if (text.size() < kWordSize) return 0;
  PlainWalk walk(text, list);
  if (!walk.ReadHead() || !walk.ReadParameters()) return 0;
  const std::size_t read = walk.Finish();
  if (kCheckFastPath && read != 0) CheckAgainstGeneralRules(text.substr(0, read), list.back());
  return read;
}

}  // namespace

std::size_t ParsePlainFunctionLine(PaddedText text, FunctionList& list) { return WalkLine(text, list); }

PlainLines ParsePlainFunctionLines(PaddedText text, FunctionList& list) {
  PlainLines lines;
  for (;;) {
    const PaddedText line = text.From(lines.whole);
    const std::size_t read = WalkLine(line, list);
    if (read == 0) return lines;
    const std::size_t end = LineEndAt(line.data() + read, line.size() - read);
    if (end == 0) {
      lines.last = read;
      return lines;
    }
    lines.whole += read + end;
  }
}

}  // namespace quillstem
