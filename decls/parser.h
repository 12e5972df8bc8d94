// Turns the declaration part of a function line into a record.
#pragma once

#include <optional>

#include "decls/function_data.h"
#include "text/text.h"

namespace quillstem {

// `left` is the raw line before its first colon, e.g. `dxSetValue%(h%, v#)`.
// Appends the record to `list` first, then fills it; a declaration without a
// "(" before its first ")" throws FatalError("Missing brackets in ...!").
void ParseFunctionLine(TextView left, std::optional<FunctionList>& list);

}  // namespace quillstem
