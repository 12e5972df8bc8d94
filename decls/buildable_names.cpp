#include "decls/buildable_names.h"

#include "decls/parameter_names.h"

namespace quillstem {

// Kept out of line: inlined into the parser at link time, these rules made it
// too big for the parser's own small helpers to be inlined any longer, which
// cost more than the call.
[[gnu::noinline]] void MakeNamesBuildable(FunctionData& record, FunctionList& list) {
  MendParameterNames(record, list);
  MendFunctionName(record);
}

}  // namespace quillstem
