#include "decls/symbol_names.h"

#include <algorithm>

namespace quillstem {

namespace {

// The exported name as a head and a tail, so that it can be joined into a
// longer name in one go.
struct SymbolPieces {
  TextView head;
  TextView tail;
};

SymbolPieces SplitSymbol(TextView fname) {
  if (SymbolDiffersFromName(fname)) return {"d", fname.substr(2)};
  return {"", fname};
}

constexpr TextView kPointerPrefix = "LP";

char* AppendUpperCase(TextView text, char* out) {
  return std::transform(text.begin(), text.end(), out, [](char code) { return ToUpperCase(code); });
}

}  // namespace

bool SymbolDiffersFromName(TextView fname) { return fname.starts_with("dx"); }

TextView DllSymbolName(TextView fname, TextArena& texts) {
  const auto [head, tail] = SplitSymbol(fname);
  if (head.empty()) return tail;
  return texts.Keep({head, tail});
}

namespace {

// Appends the pointer type name to the text begun; returns the symbol's pieces.
SymbolPieces AppendPointerTypeName(TextView fname, TextArena& texts) {
  const SymbolPieces symbol = SplitSymbol(fname);
  texts.Append(kPointerPrefix);
  AppendUpperCase(symbol.tail, AppendUpperCase(symbol.head, texts.Extend(symbol.head.size() + symbol.tail.size())));
  return symbol;
}

}  // namespace

TextView PointerTypeName(TextView fname, TextArena& texts) {
  texts.Begin();
  AppendPointerTypeName(fname, texts);
  return texts.Finish();
}

void KeepLibraryNames(FunctionData& record, TextArena& texts) {
  texts.Begin();
  const auto [head, tail] = AppendPointerTypeName(record.fname, texts);
  const std::size_t length = texts.Length();
  if (!head.empty()) {
    texts.Append(head);
    texts.Append(tail);
  }
  record.pointerType = texts.Finish().substr(0, length);
}

}  // namespace quillstem
