#include "decls/function_data.h"

namespace quillstem {

FunctionData& FunctionData::AddFunction(std::optional<FunctionList>& list) {
  if (!list) list.emplace();
  return list->Append();
}

}  // namespace quillstem
