// C types for the glue source. The library names of a function are made
// with its record (decls/symbol_names.h).
#pragma once

#include "text/text.h"

namespace quillstem {

// The C type for a type word; throws FatalError("Unimplemented type: " + word)
// for a word without one. "Void" is a result type only.
TextView MapCType(TextView word, bool asResult);

}  // namespace quillstem
