#include "bindings/type_map.h"

#include <cstdlib>

#include "base/fatal_error.h"

namespace quillstem::type_map_detail {

// Out of line: the message is built only on the way to the end of the run.
void ThrowUnmappedType(TextView word) { throw FatalError(Join({"Unimplemented type: ", word})); }

}  // namespace quillstem::type_map_detail

namespace quillstem {

void ThrowFirstUnmappedType(const FunctionData& record) {
  CType(record.resultType, record.rtype, true);
  for (const Parameter& param : record.mparams) {
    if (param.declared()) CType(param.type, param.typeWord(), false);
  }
  // hasCTypes is false only where one of the types has none.
  std::abort();
}

}  // namespace quillstem
