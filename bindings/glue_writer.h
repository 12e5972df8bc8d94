// Writes quillstemlib.cpp: the C++ side that loads quillstem.dll at run time.
#pragma once

#include "decls/function_data.h"
#include "text/line_writer.h"

namespace quillstem {

// Everything up to the first typedef line.
void WriteGluePreamble(LineWriter& file);
// The record's function-pointer typedef. Throws FatalError for a type without
// a C mapping, before writing anything of the line.
void WriteGlueTypedef(LineWriter& file, const FunctionData& record);
// Pointer declarations, InitDLL with one lookup per record, FreeDLL and the
// string helper.
void WriteGlueBody(LineWriter& file, const FunctionList& list);

}  // namespace quillstem
