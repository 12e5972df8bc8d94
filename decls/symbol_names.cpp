#include "decls/symbol_names.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "text/byte_search.h"

namespace quillstem {

SymbolPieces DllSymbolName(TextView fname) {
  if (fname.starts_with("dx")) return {"d", fname.substr(2)};
  return {"", fname};
}

namespace {

constexpr TextView kPointerPrefix = "LP";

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
  return std::transform(text.begin(), text.end(), out, [](char code) { return ToUpperCase(code); });
}

}  // namespace

TextView PointerTypeName(TextView fname, TextArena& texts) {
  const SymbolPieces symbol = DllSymbolName(fname);
  char* const start = texts.Reserve(kPointerPrefix.size() + symbol.head.size() + symbol.tail.size());
  std::memcpy(start, kPointerPrefix.data(), kPointerPrefix.size());
  return texts.Commit(AppendUpperCase(symbol.tail, AppendUpperCase(symbol.head, start + kPointerPrefix.size())));
}

void KeepLibraryNames(FunctionData& record, TextArena& texts) {
  record.pointerType = PointerTypeName(record.fname, texts);
}

}  // namespace quillstem
