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

// DllSymbolName's result as pieces of `fname`, without a copy.
SymbolPieces SplitSymbol(TextView fname);

// Fills the record's `pointerType` from its `fname`. It used to be made
// again each time the glue source wrote it, a character at a time.
void KeepLibraryNames(FunctionData& record, TextArena& texts);

}  // namespace quillstem
