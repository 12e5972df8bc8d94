// Writes quillstemlib.cpp: the C++ side that loads quillstem.dll at run time.
#pragma once

#include <vector>

#include "decls/function_data.h"
#include "text/line_writer.h"

namespace quillstem {

// A parameter as a typedef declares it.
struct CParameter {
  TextView type;
  TextView name;
};

class GlueWriter {
 public:
  explicit GlueWriter(LineWriter& file) : file_(file) {}

  void WritePreamble();
  // Throws FatalError for a type without a C mapping, before writing anything.
  void WriteTypedef(const FunctionData& record);
  // Pointer declarations, InitDLL with one lookup per record, FreeDLL and the
  // string helper.
  void WriteBody(const FunctionList& list);

 private:
  void WriteLookup(const FunctionData& record);

  LineWriter& file_;
  // What is derived from a record, rebuilt for every record in the same room.
  Text pointerType_;
  Text symbol_;
  std::vector<CParameter> cParameters_;
};

}  // namespace quillstem
