#include "bindings/type_map.h"

#include "base/fatal_error.h"

namespace quillstem::type_map_detail {

// Out of line: the message is built only on the way to the end of the run.
void ThrowUnmappedType(TextView word) { throw FatalError(Join({"Unimplemented type: ", word})); }

}  // namespace quillstem::type_map_detail
