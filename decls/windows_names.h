// Function names that cannot name the glue's pointer variable.
#pragma once

#include "decls/function_data.h"

namespace quillstem {

// Whether <windows.h>, which a translated Monkey program includes in full
// before the glue source, declares `fname` at file scope (a function, type,
// variable or macro) so that a pointer variable of that name, its lookup or
// a call through it does not compile.
bool IsWindowsName(TextView fname);

// For such a name, gives the record its native name (hasNativeName): the
// glue source names its pointer variable "qs_" + fname, and the module's
// function line binds the Monkey name to that. Other records are left as
// they are.
void MendWindowsName(FunctionData& record);

}  // namespace quillstem
