#include "decls/plain_declaration.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "decls/buildable_names.h"
#include "decls/clashing_names.h"
#include "decls/name_keywords.h"
#include "decls/parameter_names.h"
#include "decls/reserved_words.h"
#include "decls/symbol_names.h"
#include "decls/type_suffixes.h"
#include "text/byte_search.h"

namespace quillstem {

namespace {

using Word = std::uint64_t;
constexpr std::size_t kWordSize = sizeof(Word);

// The walk looks at no more codes than this, and a longer declaration goes
// through the general rules: the room reserved for a record's text grows
// with what the walk may see.
constexpr std::size_t kLongestPlainLine = 1024;

// A type word padded to a whole number of words, so that it is copied as
// two words whatever its length; the copy's end is then written over.
struct PaddedWord {
  std::array<char, 2 * kWordSize> bytes{};
  std::size_t size = 0;
};

constexpr PaddedWord Padded(TextView word) {
  PaddedWord padded;
  for (std::size_t i = 0; i < word.size(); ++i) padded.bytes[i] = word[i];
  padded.size = word.size();
  return padded;
}

static_assert(std::ranges::all_of(kSuffixRewrites, [](const SuffixRewrite& r) { return r.typeWord.size() <= 16; }));

// The type word of each suffix code, and of none for every other code.
struct TypeWords {
  std::array<PaddedWord, 256> byCode{};
  PaddedWord integer = Padded(kIntegerType);
};

constexpr TypeWords kTypeWords = [] {
  TypeWords words;
  for (const SuffixRewrite& rewrite : kSuffixRewrites) {
    words.byCode[static_cast<unsigned char>(rewrite.suffix)] = Padded(rewrite.typeWord);
  }
  return words;
}();

const PaddedWord& TypeWordOf(char code) { return kTypeWords.byCode[static_cast<unsigned char>(code)]; }

char* AppendTypeWord(const PaddedWord& word, char* out) {
  std::memcpy(out, word.bytes.data(), word.bytes.size());
  return out + word.size;
}

// The eight codes from `at` on, or, closer than that to `end`, the codes up
// to `end` followed by zero bytes: a load that ends at `end` and is shifted
// down, which needs eight codes before `end` in the text.
Word LoadBefore(const char* at, const char* end) {
  const auto left = static_cast<std::size_t>(end - at);
  if (left >= kWordSize) return LoadWord(at);
  if (left == 0) return 0;
  return LoadWord(end - kWordSize) >> (8 * (kWordSize - left));
}

// The codes a name stops at: every code below "0" (blanks, "(", ")", ",",
// the suffixes, "." and "*", and the zero bytes past the text's end) and the
// colon, which ends the declaration.
Word FlagStops(Word word) { return FlagBytesBelow<'0'>(word) | FlagBytesEqual(word, ':'); }

constexpr Word kUnderscores = 0x0101010101010101u * '_';

struct Name {
  std::size_t length;
  Word firstWord;  // its first eight codes and whatever follows them
};

// Copies the name at `at` to `out` a word at a time. Up to a word beyond the
// name is written too.
[[gnu::always_inline]] inline Name CopyName(const char* at, const char* end, char* out) {
  const Word first = LoadBefore(at, end);
  StoreWord(out, first);
  if (const Word stops = FlagStops(first)) return {FirstFlaggedByte(stops), first};
  for (std::size_t length = kWordSize;; length += kWordSize) {
    const Word word = LoadBefore(at + length, end);
    StoreWord(out + length, word);
    if (const Word stops = FlagStops(word)) return {length + FirstFlaggedByte(stops), first};
  }
}

// The name rules (MendParameterNames) for the names of a plain line: none
// has a "." or a "*" or is empty, so a name changes only when it is a
// keyword, which then takes its "_" here. Names of different first codes
// differ, so where those do, no name repeats and the rules have nothing
// more to do; only a line where they do not is left to the full rules,
// which cost 308 instructions a declaration on the benchmark's usual lines.
class NameWatch {
 public:
  // The underscores a name that is no reserved word takes.
  static std::size_t KeywordUnderscores(TextView name) { return IsRefusedKeyword(name) ? 1 : 0; }

  void See(char first) {
    const Word bit = Word{1} << (static_cast<unsigned char>(first) & 63u);
    repeated_ |= firstCodes_ & bit;
    firstCodes_ |= bit;
  }
  bool MayRepeat() const { return repeated_ != 0; }

 private:
  Word firstCodes_ = 0;  // the low six bits of each first code
  Word repeated_ = 0;
};

// Whether the `size` codes at `line`, which end before `end`, are those of
// `name`, compared a word at a time; the last word ends with the codes and
// may overlap the one before. `name` is followed by at least a word of bytes
// that may be read.
bool SameCodes(const char* line, const char* end, const char* name, std::size_t size) {
  if (size < kWordSize) {
    const Word mask = (Word{1} << (8 * size)) - 1;
    return ((LoadBefore(line, end) ^ LoadWord(name)) & mask) == 0;
  }
  for (std::size_t at = 0; at + kWordSize < size; at += kWordSize) {
    if (LoadWord(line + at) != LoadWord(name + at)) return false;
  }
  return LoadWord(line + size - kWordSize) == LoadWord(name + size - kWordSize);
}

// A plain line's symbol, read where it lies in the line reader's buffer.
struct PlainSymbol {
  TextView declared;  // as DeclaredSymbol gives it, or nothing where that is DllSymbolName(fname)
  const char* end;    // past its closing quote, or where the line's end is to be looked for
};

// Nearly every line declares the very name DllSymbolName gives, right after
// the colon: told by one comparison with the name's own bytes, where looking
// for the closing quote and comparing after cost 110 instructions a
// declaration. `at` is at the opening quote, and before `end`.
std::optional<PlainSymbol> PlainDefaultSymbol(const char* at, const char* end, const SymbolPieces& fallback) {
  const std::size_t size = fallback.head.size() + fallback.tail.size();
  const char* const closing = at + 1 + size;
  if (closing >= end || *closing != '"') return std::nullopt;
  const char* const tail = at + 1 + fallback.head.size();
  if (!fallback.head.empty() && at[1] != fallback.head.front()) return std::nullopt;
  if (!SameCodes(tail, end, fallback.tail.data(), fallback.tail.size())) return std::nullopt;
  // The name holds no quote, no line end and no control code; a backslash it
  // may hold leaves the symbol unusable, which keeps the same name. Either
  // way the record keeps no symbol of its own.
  return PlainSymbol{{}, closing + 1};
}

// DeclaredSymbol for the codes from `at`, right after a plain line's colon,
// as the line reader's buffer holds them. Nothing at all, for the line to go
// the long way, where the buffer may differ from the line or the answer lies
// beyond `end`: blanks to skip (a carriage return among them, which the line
// reader drops), a carriage return in the symbol, a symbol not closed before
// `end`.
std::optional<PlainSymbol> PlainDeclaredSymbol(const char* at, const char* end, const SymbolPieces& fallback) {
  if (at == end || IsBlank(*at)) return std::nullopt;
  if (*at != '"') return PlainSymbol{{}, at};
  if (const std::optional<PlainSymbol> same = PlainDefaultSymbol(at, end, fallback)) return same;
  const char* const symbol = ++at;
  for (; at < end; at += kWordSize) {
    const Word word = LoadBefore(at, end);
    const Word stops = FlagBytesEqual(word, '"') | FlagBytesEqual(word, '\\') | FlagBytesBelow<32>(word);
    if (stops == 0) continue;
    const char* const stop = at + FirstFlaggedByte(stops);
    if (stop >= end || *stop == '\r') return std::nullopt;
    // A backslash or a control code (a line end among them) before any
    // closing quote: the line declares no symbol the glue can take.
    if (*stop != '"') return PlainSymbol{{}, stop};
    return PlainSymbol{TextView(symbol, static_cast<std::size_t>(stop - symbol)), stop + 1};
  }
  return std::nullopt;
}

}  // namespace

// The walk reads each name a word at a time and copies it into the arena as
// it reads it; the type words follow as whole words. The record's text is
// fname and then the parameters, laid out as the general rules lay it out.
std::size_t ParsePlainFunctionLine(TextView text, std::optional<FunctionList>& list) {
  if (!list || text.size() < kWordSize) return 0;
  // The walk stops at every code below "0", line feeds and zero bytes among
  // them, so it never runs past the line's end; it only needs a bound.
  const std::size_t walked = std::min(text.size(), kLongestPlainLine);
  const char* at = text.data();
  const char* const end = at + walked;
  TextArena& texts = list->texts();
  // Each code of the line becomes at most a 14-code type word, and every
  // copy may run a word and a half beyond its end; the pointer type, as long
  // as the name and two more, fits in what is left.
  char* out = texts.Reserve(2 * kWordSize * walked + 4 * kWordSize);

  const Name copiedName = CopyName(at, end, out);
  const std::size_t nameLength = copiedName.length;
  if (nameLength == 0) return 0;
  const TextView fname{out, nameLength};
  out += nameLength;
  at += nameLength;
  // A word after the name that may be read, for the pointer type's words:
  // the parameters' texts overwrite it.
  StoreWord(out, 0);
  if (at == end) return 0;
  TextView rtype = "Void";
  if (const PaddedWord& word = TypeWordOf(*at); word.size != 0) {
    rtype = TextView(word.bytes.data() + 1, word.size - 1);
    if (++at == end) return 0;
  }
  if (*at++ != '(' || at == end) return 0;

  // The parameters' views go straight where they are kept; nothing is taken
  // before the line is known to be plain. Views in an array of the walk's
  // own, cleared and copied over, cost 84 instructions a line (callgrind).
  TextView* const params = list->ReserveViews(kMaxPlainParameters);
  std::size_t count = 0;
  NameWatch names;
  if (*at == ')') {
    std::construct_at(params + count++);  // "()" is a list of one empty parameter
    ++at;
  } else {
    for (bool first = true;; first = false) {
      // A blank after the comma belongs to the piece the reserved words are
      // compared with, and no word starts with one.
      bool mayBeReserved = true;
      if (!first && *at == ' ') {
        do ++at;
        while (at < end && *at == ' ');
        mayBeReserved = false;
      }
      if (count == kMaxPlainParameters) return 0;
      char* const param = out;
      const Name copied = CopyName(at, end, out);
      const std::size_t length = copied.length;
      if (length == 0) return 0;
      // A reserved word's underscores come first; no word with them is a
      // keyword, and no keyword with its "_" is a reserved word.
      const TextView name{at, length};
      std::size_t underscores = mayBeReserved ? ReservedNameMatches(name) : 0;
      if (underscores == 0) underscores = NameWatch::KeywordUnderscores(name);
      if (underscores != 0) {
        // A name of a word or less, as reserved words and most keywords are,
        // is in the word the copy began with: written again behind its
        // underscores. (memmove and memset took 30 instructions.)
        if (length <= kWordSize) {
          StoreWord(out, kUnderscores);
          StoreWord(out + underscores, copied.firstWord);
        } else {
          std::memmove(out + underscores, out, length);
          std::memset(out, '_', underscores);
        }
        out += underscores;
      }
      out += length;
      at += length;
      // A name that clashes where the glue puts it is left to the general
      // rules: it is rare, and takes a prefix.
      const TextView finalName(param, static_cast<std::size_t>(out - param));
      if (underscores == 0 ? IsClashingParameterName(finalName, copied.firstWord)
                           : IsClashingParameterName(finalName)) {
        return 0;
      }
      names.See(*param);
      if (at == end) return 0;
      const PaddedWord& suffix = TypeWordOf(*at);
      if (suffix.size != 0 && ++at == end) return 0;
      out = AppendTypeWord(suffix.size != 0 ? suffix : kTypeWords.integer, out);
      std::construct_at(params + count++, param, static_cast<std::size_t>(out - param));
      const char next = *at++;
      if (next == ')') break;
      if (next != ',' || at == end) return 0;
    }
  }
  // The declaration part ends at the line's first colon, which must come
  // here: what a line may hold between the two is left to the general rules.
  if (at == end || *at != ':') return 0;
  const SymbolPieces fallback = DllSymbolName(fname);
  const std::optional<PlainSymbol> declaredSymbol = PlainDeclaredSymbol(at + 1, end, fallback);
  if (!declaredSymbol) return 0;

  // The glue's names follow, in the same room (KeepGlueNames): the pointer
  // type, which rarely clashes and is then left to the general rules, and
  // the symbol where the record keeps one.
  char* const glueNames = out;
  out = WritePointerTypeNameOfPadded(fallback, out);
  const TextView pointerType(glueNames, static_cast<std::size_t>(out - glueNames));
  if (IsClashingPointerType(pointerType, LoadWord(glueNames + kPointerPrefix.size()))) return 0;
  // A symbol read here is never the fallback: that is told apart first.
  const TextView symbol = declaredSymbol->declared;
  out = CopyShort(symbol, out);
  texts.Commit(out);

  FunctionData& record = FunctionData::AddFunction(list);
  record.fname = fname;
  record.rtype = rtype;
  record.mparams = list->CommitViews(params, count);
  record.glue.Set(TextView(glueNames, static_cast<std::size_t>(out - glueNames)),
                  static_cast<std::uint32_t>(symbol.size()));
  // Where no two names start alike, no name repeats, and the parameter
  // rules have nothing more to do.
  if (names.MayRepeat()) MendParameterNames(record, *list);
  record.glue.hasNativeName = IsClashingFunctionName(fname, copiedName.firstWord);
  return static_cast<std::size_t>(declaredSymbol->end - text.data());
}

}  // namespace quillstem
