// The output phase of a run, free of files and consoles so that tests and the
// fuzzer drive it in memory. The driver supplies the I/O around it.
#pragma once

#include <optional>

#include "decls/function_data.h"
#include "text/line_writer.h"

namespace quillstem {

enum class WriteOutcome { kWritten, kNoFunctions };

// Both preambles; then, if there is a list, every record interleaved in both
// files and the two endings. Throws FatalError for an unmapped type, leaving
// in both writers what was written for the records before.
WriteOutcome WriteBindings(LineWriter& glue, LineWriter& binding, const std::optional<FunctionList>& list);

}  // namespace quillstem
