#include "decls/function_data.h"

#include <memory>

#include "text/copy_short.h"

namespace quillstem {

FunctionData& FunctionData::AddFunction(std::optional<FunctionList>& list) {
  if (!list) list.emplace();
  return list->Append();
}

TextView FunctionList::Keep(std::initializer_list<TextView> pieces) {
  std::size_t size = 0;
  for (TextView piece : pieces) size += piece.size();
  if (size == 0) return {};
  auto* const start = static_cast<char*>(storage_.allocate(size, alignof(char)));
  char* out = start;
  for (TextView piece : pieces) out = CopyShort(piece, out);
  return {start, size};
}

std::span<TextView> FunctionList::KeepViews(std::size_t count) {
  if (count == 0) return {};
  auto* const views = static_cast<TextView*>(storage_.allocate(count * sizeof(TextView), alignof(TextView)));
  std::uninitialized_value_construct_n(views, count);
  return {views, count};
}

}  // namespace quillstem
