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

using symbol_detail::AsciiUpperCase;
using symbol_detail::kHighBits;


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
  return symbol_detail::AppendUpperCaseByCode(text, out);
}

}  // namespace

// Names shorter than a word, and names with codes from 128 on. Apart, so
// that the compiler's vector code for it leaves the usual path lean.
[[gnu::noinline]] char* symbol_detail::AppendUpperCaseByCode(TextView text, char* out) {
  return std::transform(text.begin(), text.end(), out, [](char code) { return ToUpperCase(code); });
}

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
