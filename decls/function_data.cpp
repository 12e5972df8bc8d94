#include "decls/function_data.h"

#include "decls/symbol_names.h"

namespace quillstem {

SymbolPieces FunctionData::symbol() const { return DllSymbolName(fname); }

}  // namespace quillstem
