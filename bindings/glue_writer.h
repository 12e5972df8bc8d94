// Writes quillstemlib.cpp: the C++ side that loads quillstem.dll at run time.
#pragma once

#include <cstddef>

#include "bindings/parameter_bytes.h"
#include "decls/function_list.h"
#include "text/line_writer.h"

namespace quillstem {

// Everything up to the first typedef line.
void WriteGluePreamble(LineWriter& file);
// The record's function-pointer typedef. Throws FatalError for a type without
// a C mapping, before writing anything of the line. `parameterBytes` is
// ParameterTextBytes(record.mparams).
void WriteGlueTypedef(LineWriter& file, const FunctionData& record, std::size_t parameterBytes);
inline void WriteGlueTypedef(LineWriter& file, const FunctionData& record) {
  WriteGlueTypedef(file, record, ParameterTextBytes(record.mparams));
}
// After the typedefs, in this order: the pointer variables; InitDLL with one
// lookup per record, FreeDLL and NativeCString; the string helper and a
// wrapper for each string result, where there is any.
void WriteGluePointers(LineWriter& file, const FunctionList& list);
void WriteGlueLoader(LineWriter& file, const FunctionList& list);
void WriteGlueStringWrappers(LineWriter& file, const FunctionList& list);

}  // namespace quillstem
