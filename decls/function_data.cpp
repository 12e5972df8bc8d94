#include "decls/function_data.h"

#include "decls/symbol_names.h"

namespace quillstem {

FunctionData& FunctionData::AddFunction(std::optional<FunctionList>& list) {
  if (!list) list.emplace();
  return list->Append();
}

SymbolPieces FunctionData::symbol() const { return DllSymbolName(fname); }

}  // namespace quillstem
