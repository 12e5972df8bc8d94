// The names under which the glue source finds a function in the library.
#pragma once

#include "decls/function_data.h"
#include "decls/text_arena.h"
#include "text/text.h"

namespace quillstem {

// The name the library exports: a leading "dx" becomes "d" (dxSetValue is
// exported as dSetValue); any other name is exported as it is. Given as
// pieces of `fname`, so that it is never copied: the glue writes them one
// after the other.
SymbolPieces DllSymbolName(TextView fname);

// "LP" + the upper-cased symbol name: the function-pointer type's name.
TextView PointerTypeName(TextView fname, TextArena& texts);

inline constexpr TextView kPointerPrefix = "LP";
// What WritePointerTypeName needs at `out`: the name and a little over.
constexpr std::size_t PointerTypeRoom(TextView fname) { return kPointerPrefix.size() + fname.size() + 2; }
// Writes PointerTypeName(fname) at `out` and returns its end.
char* WritePointerTypeName(TextView fname, char* out);

// Fills the record's `pointerType` from its `fname`. It used to be made
// again each time the glue source wrote it, a character at a time.
void KeepLibraryNames(FunctionData& record, TextArena& texts);

}  // namespace quillstem
