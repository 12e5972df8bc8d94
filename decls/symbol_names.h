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

// Whether DllSymbolName changes the name: it starts with "dx".
bool SymbolDiffersFromName(TextView fname);

// Fills the record's `pointerType`, followed by the symbol where it differs
// from `fname`, from its `fname`. Both used to be made again each time the
// glue source wrote them, a character at a time.
void KeepLibraryNames(FunctionData& record, TextArena& texts);

}  // namespace quillstem
