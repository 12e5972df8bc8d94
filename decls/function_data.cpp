/*
 * Returns a declared symbol as the second piece alone, otherwise derives pieces from fname.
 */
#include "decls/function_data.h"

#include "decls/symbol_names.h"

namespace quillstem {

SymbolPieces FunctionData::symbol() const {
  const TextView declared = glue.declaredSymbol();
  return declared.empty() ? DllSymbolName(fname) : SymbolPieces{{}, declared};
}

}  // namespace quillstem
