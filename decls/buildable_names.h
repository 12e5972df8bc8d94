// The last step of parsing a declaration: names that would keep the outputs
// from building are made usable.
#pragma once

#include "decls/function_data.h"

namespace quillstem {

// Parameter names (MendParameterNames), then the glue's name for the
// function (MendWindowsName). A record that builds as it is stays the same.
void MakeNamesBuildable(FunctionData& record, FunctionList& list);

}  // namespace quillstem
