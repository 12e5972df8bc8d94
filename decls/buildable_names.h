// The last step of parsing a declaration: names that would keep the outputs
// from building are made usable.
#pragma once

#include "decls/clashing_names.h"
#include "decls/function_data.h"

namespace quillstem {

// When the function's name cannot name the glue's pointer variable, the
// record gets its native name (hasNativeName): the glue source names the
// variable "qs_" + fname, and the module's function line binds the Monkey
// name to that. Other records are left as they are.
inline void MendFunctionName(FunctionData& record) { record.glue.hasNativeName = IsClashingFunctionName(record.fname); }

// Parameter names (MendParameterNames), then the glue's name for the
// function (MendFunctionName). A record that builds as it is stays the same.
void MakeNamesBuildable(FunctionData& record, FunctionList& list);

}  // namespace quillstem
