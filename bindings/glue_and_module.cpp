#include "bindings/glue_and_module.h"

#include "bindings/binding_writer.h"
#include "bindings/glue_writer.h"

namespace quillstem {

WriteOutcome WriteGlueAndModule(LineWriter& glue, LineWriter& module, const FunctionList& list) {
  WriteGluePreamble(glue);
  WriteBindingPreamble(module);
  if (list.size() == 0) return WriteOutcome::kNoFunctions;
  for (const FunctionData& record : list) {
    const std::size_t parameterBytes = ParameterTextBytes(record.mparams);
    WriteGlueTypedef(glue, record, parameterBytes);
    WriteBindingFunction(module, record, parameterBytes);
  }
  WriteGluePointers(glue, list);
  WriteGlueLoader(glue, list);
  WriteGlueStringWrappers(glue, list);
  WriteBindingTail(module);
  return WriteOutcome::kWritten;
}

}  // namespace quillstem
