// The output phase: both files written side by side, record by record.
#pragma once

#include "decls/function_list.h"
#include "text/line_writer.h"

namespace quillstem {

enum class WriteOutcome { kWritten, kNoFunctions };

// Both preambles; then, if there is a list, each record's typedef line and
// module function line in turn, and the two endings. Without a list only the
// preambles are written. Throws FatalError for an unmapped type, leaving in
// both writers what was written for the records before it.
WriteOutcome WriteGlueAndModule(LineWriter& glue, LineWriter& module, const FunctionList& list);

}  // namespace quillstem
