#include "decls/symbol_names.h"

#include <algorithm>

namespace quillstem {

SymbolPieces DllSymbolName(TextView fname) {
  // Code by code: starts_with went through compare and memcmp, 5
  // instructions a declaration over the whole run (callgrind).
  if (fname.size() >= 2 && fname[0] == 'd' && fname[1] == 'x') return {"d", fname.substr(2)};
  return {"", fname};
}

// Code by code. Apart, so that the compiler's vector code for it leaves the
// plain walk, which calls it for names with codes from 128 on, lean.
[[gnu::noinline]] char* symbol_detail::AppendUpperCase(TextView text, char* out) {
  return std::transform(text.begin(), text.end(), out, [](char code) { return ToUpperCase(code); });
}

char* WritePointerTypeName(TextView fname, char* out) {
  const SymbolPieces symbol = DllSymbolName(fname);
  return symbol_detail::AppendUpperCase(symbol.tail, symbol_detail::WritePointerTypeHead(symbol, out));
}

TextView PointerTypeName(TextView fname, TextArena& texts) {
  char* const start = texts.Reserve(PointerTypeRoom(fname));
  return texts.Commit(WritePointerTypeName(fname, start));
}

void KeepLibraryNames(FunctionData& record, TextArena& texts) {
  record.pointerType = PointerTypeName(record.fname, texts);
}

}  // namespace quillstem
