#include "decls/function_data.h"

#include "decls/symbol_names.h"

namespace quillstem {

FunctionData& FunctionData::AddFunction(std::optional<FunctionList>& list) {
  if (!list) list.emplace();
  return list->Append();
}

TextView FunctionData::symbol() const {
  if (!SymbolDiffersFromName(fname)) return fname;
  constexpr std::size_t kPrefixLength = 2;  // "LP"
  return {pointerType.data() + pointerType.size(), pointerType.size() - kPrefixLength};
}

}  // namespace quillstem
