// Walks the declarations file and decides which lines become records.
#pragma once

#include <vector>

#include "decls/function_list.h"
#include "text/line_reader.h"

namespace quillstem {

// Reads to the end of the file or to the first line that stops reading, and
// returns the console lines that stop announces (none when the end was
// reached). Records parsed before a stop stay in `list`. Parser failures
// propagate as FatalError.
std::vector<Text> ReadDeclarations(LineReader& file, FunctionList& list);

}  // namespace quillstem
