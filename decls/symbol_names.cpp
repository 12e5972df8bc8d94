#include "decls/symbol_names.h"

#include <algorithm>

namespace quillstem {

SymbolPieces SplitSymbol(TextView fname) {
  if (fname.starts_with("dx")) return {"d", fname.substr(2)};
  return {"", fname};
}

namespace {

constexpr TextView kPointerPrefix = "LP";

char* AppendUpperCase(TextView text, char* out) {
  return std::transform(text.begin(), text.end(), out, [](char code) { return ToUpperCase(code); });
}

}  // namespace

TextView DllSymbolName(TextView fname, TextArena& texts) {
  const auto [head, tail] = SplitSymbol(fname);
  if (head.empty()) return tail;
  return texts.Keep({head, tail});
}

namespace {

// Appends the pointer type name to the text begun.
void AppendPointerTypeName(TextView fname, TextArena& texts) {
  const SymbolPieces symbol = SplitSymbol(fname);
  texts.Append(kPointerPrefix);
  AppendUpperCase(symbol.tail, AppendUpperCase(symbol.head, texts.Extend(symbol.head.size() + symbol.tail.size())));
}

}  // namespace

TextView PointerTypeName(TextView fname, TextArena& texts) {
  texts.Begin();
  AppendPointerTypeName(fname, texts);
  return texts.Finish();
}

void KeepLibraryNames(FunctionData& record, TextArena& texts) {
  record.pointerType = PointerTypeName(record.fname, texts);
}

}  // namespace quillstem
