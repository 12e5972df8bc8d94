// Writes quillstem.monkey: the Monkey module that declares the externals.
#pragma once

#include "decls/function_data.h"
#include "text/line_writer.h"

namespace quillstem {

void WriteBindingPreamble(LineWriter& file);
// "\tFunction name:type (params)", with the record's words as they are.
void WriteBindingFunction(LineWriter& file, const FunctionData& record);
void WriteBindingTail(LineWriter& file);

}  // namespace quillstem
