// Writes quillstem.monkey: the Monkey module that declares the externals.
#pragma once

#include <cstddef>

#include "bindings/parameter_bytes.h"
#include "decls/function_list.h"
#include "text/line_writer.h"

namespace quillstem {

void WriteBindingPreamble(LineWriter& file);
// "\tFunction name:type (params)", with the record's words as they are.
// `parameterBytes` is ParameterTextBytes(record.mparams).
void WriteBindingFunction(LineWriter& file, const FunctionData& record, std::size_t parameterBytes);
inline void WriteBindingFunction(LineWriter& file, const FunctionData& record) {
  WriteBindingFunction(file, record, ParameterTextBytes(record.mparams));
}
void WriteBindingTail(LineWriter& file);

}  // namespace quillstem
