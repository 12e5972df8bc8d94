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
  if (fname.starts_with("dx")) return {"d", fname.substr(2)};
  return {"", fname};
}

char* AppendUpperCase(TextView text, char* out) {
  return std::transform(text.begin(), text.end(), out, [](char code) { return ToUpperCase(code); });
}

}  // namespace

TextView DllSymbolName(TextView fname, TextArena& texts) {
  const auto [head, tail] = SplitSymbol(fname);
  if (head.empty()) return tail;
  return texts.Keep({head, tail});
}

TextView PointerTypeName(TextView fname, TextArena& texts) {
  constexpr TextView kPrefix = "LP";
  const auto [head, tail] = SplitSymbol(fname);
  texts.Begin();
  texts.Append(kPrefix);
  AppendUpperCase(tail, AppendUpperCase(head, texts.Extend(head.size() + tail.size())));
  return texts.Finish();
}

void KeepLibraryNames(FunctionData& record, TextArena& texts) {
  record.symbol = DllSymbolName(record.fname, texts);
  record.pointerType = PointerTypeName(record.fname, texts);
}

}  // namespace quillstem
