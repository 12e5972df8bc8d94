// Whether a record's names can stand in both outputs as they are.
#pragma once

#include "decls/function_list.h"
#include "text/text.h"

namespace quillstem {

// Whether `name`, without the blanks (codes of 32 and less) at its ends, is
// an ASCII identifier: a letter or "_", then letters, digits and "_". Monkey's
// translator takes no other name, and in the glue source any other text may
// stop being a name: a quote or a comment opened there would turn the rest of
// the line into code.
bool IsUsableName(TextView name);

// Whether the function's name and every parameter's name (the text before
// its first colon) are usable; empty parameter positions have no name.
bool HasUsableNames(const FunctionData& record);

}  // namespace quillstem
