// The names under which the glue source finds a function in the library.
#pragma once

#include "decls/function_data.h"
#include "decls/text_arena.h"
#include "text/text.h"

namespace quillstem {

// The name the library exports: a leading "dx" becomes "d" (dxSetValue is
// exported as dSetValue); any other name is exported as it is, and then the
// result is `fname` itself.
TextView DllSymbolName(TextView fname, TextArena& texts);

// "LP" + the upper-cased symbol name: the function-pointer type's name.
TextView PointerTypeName(TextView fname, TextArena& texts);

// Fills the record's `symbol` and `pointerType` from its `fname`. They live
// with the record because the glue source writes them five times between
// them; each used to be made again every time, a character at a time.
void KeepLibraryNames(FunctionData& record, TextArena& texts);

}  // namespace quillstem
