#include "app/conversion.h"

#include "bindings/binding_writer.h"
#include "bindings/glue_writer.h"

namespace quillstem {

WriteOutcome WriteBindings(LineWriter& glue, LineWriter& binding, const std::optional<FunctionList>& list) {
  GlueWriter glueWriter(glue);
  glueWriter.WritePreamble();
  WriteBindingPreamble(binding);
  if (!list) return WriteOutcome::kNoFunctions;
  for (const FunctionData& record : *list) {
    glueWriter.WriteTypedef(record);
    WriteBindingFunction(binding, record);
  }
  glueWriter.WriteBody(*list);
  WriteBindingTail(binding);
  return WriteOutcome::kWritten;
}

}  // namespace quillstem
