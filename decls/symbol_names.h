// The names under which the glue source finds a function in the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "decls/function_list.h"
#include "decls/library_symbol.h"
#include "text/byte_search.h"
#include "text/padded_text.h"
#include "text/text.h"
#include "text/text_arena.h"

namespace quillstem {

// The symbol a function line declares in `rest`, the line after its first
// colon: with the blanks (codes of 32 or less) at its start skipped, the
// text between a double quote and the next one, without the blanks at its
// ends (no library exports a name with a blank at either end). Nothing when
// the line declares none the glue can take into a C string as it is: no
// quotes, an empty text, or one holding a backslash or a code below 32.
TextView DeclaredSymbol(TextView rest);

// How many codes LiteralSpelling adds: one "\" before every "?" that
// follows a "?".
std::size_t LiteralEscapes(TextView symbol);

// `symbol` as a C++ string literal holds it, at `out`; returns its end.
// Two question marks in a row would start a trigraph in the ISO modes of
// C++ before C++17 (`??/` is a backslash there), so the second of each pair
// is written `\?`, which every mode reads as a "?".
char* WriteLiteralSpelling(TextView symbol, char* out);

// The declared symbol as the record keeps it: nothing where it is the name
// the glue would look up anyway (DllSymbolName(fname)), or too long to keep.
inline TextView SymbolToKeep(PaddedText fname, TextView declaredSymbol) {
  // No library exports a name anywhere near 4 GB long; the record keeps the
  // symbol's length in 32 bits.
  if (declaredSymbol.empty() || declaredSymbol.size() > std::numeric_limits<std::uint32_t>::max()) return {};
  return DllSymbolName(fname) == declaredSymbol ? TextView{} : declaredSymbol;
}

inline constexpr TextView kPointerPrefix = "LP";
// What WritePointerTypeName needs at `out` for the symbol of `fname`: the
// name, and a block more for the last of the blocks it is written in.
constexpr std::size_t PointerTypeRoom(TextView fname) { return kPointerPrefix.size() + 1 + fname.size() + 16; }

namespace symbol_detail {

// Upper-cases the sixteen codes at `in` into `out` at once, in a vector of
// the compiler's vector extension (one SSE2 register on x86-64): only "a" to
// "z" change. False, with nothing written, where a code is from 128 on,
// which the code-by-code copy takes. The vectors stay inside the function,
// as the walk's do (decls/plain_declaration.cpp).
[[gnu::always_inline]] inline bool UpperCaseBlock(const char* in, char* out) {
  using Block = unsigned char __attribute__((vector_size(16)));
  using SignedBlock = signed char __attribute__((vector_size(16)));
  constexpr std::uint64_t kHighBits = 0x0101010101010101u * 0x80;
  if (((LoadWord(in) | LoadWord(in + 8)) & kHighBits) != 0) return false;
  Block codes;
  std::memcpy(&codes, in, sizeof codes);
  // "a" to "z" moved to the bottom of the signed bytes, told by one signed
  // comparison.
  const auto lower = reinterpret_cast<SignedBlock>(codes + (0x80 - 'a')) < -0x80 + ('z' - 'a' + 1);
  codes -= reinterpret_cast<Block>(lower) & 0x20;
  std::memcpy(out, &codes, sizeof codes);
  return true;
}

char* AppendUpperCase(TextView text, char* out);

// "LP" and the symbol's head, upper-cased, at `out`; returns where the
// symbol's tail goes. The head is "d" or nothing, so "LPD" is written at
// once and its "D" kept for a head.
inline char* WritePointerTypeHead(const SymbolPieces& symbol, char* out) {
  constexpr char kPrefixes[4] = {'L', 'P', 'D', 0};
  std::memcpy(out, kPrefixes, sizeof kPrefixes);
  return out + kPointerPrefix.size() + symbol.head.size();
}

}  // namespace symbol_detail

// Writes PointerTypeName, "LP" + the upper-cased symbol name, at `out` for a
// function whose DllSymbolName is `symbol`, and returns its end. The tail is
// upper-cased sixteen codes at a time, with no care for the bytes past its
// end (which its padding keeps readable and which the caller's room takes),
// and code by code when any code of a block is from 128 on.
inline char* WritePointerTypeName(const SymbolPieces& symbol, char* out) {
  using namespace symbol_detail;
  char* const name = WritePointerTypeHead(symbol, out);
  const PaddedText tail = symbol.tail;
  for (std::size_t at = 0; at < tail.size(); at += 16) {
    if (!UpperCaseBlock(tail.data() + at, name + at)) return AppendUpperCase(tail, name);
  }
  return name + tail.size();
}

// Fills the record's pointer type (from its `fname`: PointerTypeName, with
// GlueNames::kClashPrefix in front where that name clashes) and its declared
// symbol, as the glue's literals spell it: the glue source only prints them.
// A pointer type that meets an earlier record's is made apart once the list
// is whole (MakePointerTypesApart).
void KeepGlueNames(FunctionData& record, TextView declaredSymbol, TextArena& texts);

}  // namespace quillstem
