#include "app/conversion.h"

#include "bindings/binding_writer.h"
#include "bindings/glue_writer.h"

namespace quillstem {

WriteOutcome WriteBindings(LineWriter& glue, LineWriter& binding, const std::optional<FunctionList>& list) {
  WriteGluePreamble(glue);
  WriteBindingPreamble(binding);
  if (!list) return WriteOutcome::kNoFunctions;
  for (const FunctionData& record : *list) {
    WriteGlueTypedef(glue, record);
    WriteBindingFunction(binding, record);
  }
  WriteGlueBody(glue, *list);
  WriteBindingTail(binding);
  return WriteOutcome::kWritten;
}

}  // namespace quillstem
