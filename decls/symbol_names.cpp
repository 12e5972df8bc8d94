#include "decls/symbol_names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "text/byte_search.h"

namespace quillstem {

SymbolPieces DllSymbolName(TextView fname) {
  // Code by code: starts_with went through compare and memcmp, about 100
  // instructions for each of the record's four uses (PROFILE).
  if (fname.size() >= 2 && fname[0] == 'd' && fname[1] == 'x') return {"d", fname.substr(2)};
  return {"", fname};
}

namespace {


// Upper-cases eight codes below 128 at once: only "a" to "z" change there.
// No byte carries into the next, since each is below 128.
std::uint64_t AsciiUpperCase(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  const std::uint64_t fromA = word + kOnes * (0x80 - 'a');      // high bit: at least "a"
  const std::uint64_t aboveZ = word + kOnes * (0x80 - 'z' - 1);  // high bit: above "z"
  const std::uint64_t lower = fromA & ~aboveZ & kOnes * 0x80;
  return word - (lower >> 2);  // 0x20 off each lower-case letter
}

constexpr std::uint64_t kHighBits = 0x0101010101010101u * 0x80;

// Names shorter than a word, and names with codes from 128 on. Apart, so
// that the compiler's vector code for it leaves the usual path lean.
[[gnu::noinline]] char* AppendUpperCaseByCode(TextView text, char* out) {
  return std::transform(text.begin(), text.end(), out, [](char code) { return ToUpperCase(code); });
}

// Every record's pointer type is upper-cased: a word at a time, the last
// word overlapping the one before it, instead of a table look-up a code
// (PROFILE).
char* AppendUpperCase(TextView text, char* out) {
  const std::size_t size = text.size();
  if (size >= 8) {
    const std::uint64_t last = LoadWord(text.data() + size - 8);
    bool ascii = (last & kHighBits) == 0;
    for (std::size_t at = 0; ascii && at + 8 < size; at += 8) {
      const std::uint64_t word = LoadWord(text.data() + at);
      ascii = (word & kHighBits) == 0;
      if (ascii) StoreWord(out + at, AsciiUpperCase(word));
    }
    if (ascii) {
      StoreWord(out + size - 8, AsciiUpperCase(last));
      return out + size;
    }
  }
  return AppendUpperCaseByCode(text, out);
}

}  // namespace

// "LP" and the upper-cased symbol, whose head is "d" or nothing: "LPD" is
// written at once, and its "D" kept for a head.
char* WritePointerTypeName(TextView fname, char* out) {
  const SymbolPieces symbol = DllSymbolName(fname);
  constexpr std::array<char, 4> kPrefixes = {'L', 'P', 'D', 0};
  std::memcpy(out, kPrefixes.data(), kPrefixes.size());
  return AppendUpperCase(symbol.tail, out + kPointerPrefix.size() + symbol.head.size());
}

TextView PointerTypeName(TextView fname, TextArena& texts) {
  char* const start = texts.Reserve(PointerTypeRoom(fname));
  return texts.Commit(WritePointerTypeName(fname, start));
}

void KeepLibraryNames(FunctionData& record, TextArena& texts) {
  record.pointerType = PointerTypeName(record.fname, texts);
}

}  // namespace quillstem
