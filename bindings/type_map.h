// C types and library symbol names for the glue source.
#pragma once

#include "text/text.h"

namespace quillstem {

// The C type for a type word; throws FatalError("Unimplemented type: " + word)
// for a word without one. "Void" is a result type only.
TextView MapCType(TextView word, bool asResult);

// Both names are asked for once per record and output pass; they are built
// in the caller's `room`, which keeps its size from record to record.

// The name the library exports: a leading "dx" becomes "d" (dxSetValue is
// exported as dSetValue); any other name is exported as it is.
TextView DllSymbolName(TextView fname, Text& room);

// "LP" + the upper-cased symbol name: the function-pointer type's name.
TextView PointerTypeName(TextView fname, Text& room);

}  // namespace quillstem
