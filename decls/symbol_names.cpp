#include "decls/symbol_names.h"

#include <algorithm>

namespace quillstem {

SymbolPieces DllSymbolName(TextView fname) {
  if (fname.starts_with("dx")) return {"d", fname.substr(2)};
  return {"", fname};
}

namespace {

constexpr TextView kPointerPrefix = "LP";

char* AppendUpperCase(TextView text, char* out) {
  return std::transform(text.begin(), text.end(), out, [](char code) { return ToUpperCase(code); });
}

}  // namespace

TextView PointerTypeName(TextView fname, TextArena& texts) {
  const SymbolPieces symbol = DllSymbolName(fname);
  texts.Begin();
  texts.Append(kPointerPrefix);
  AppendUpperCase(symbol.tail, AppendUpperCase(symbol.head, texts.Extend(symbol.head.size() + symbol.tail.size())));
  return texts.Finish();
}

void KeepLibraryNames(FunctionData& record, TextArena& texts) {
  record.pointerType = PointerTypeName(record.fname, texts);
}

}  // namespace quillstem
