// Functions whose result is a C string, which a Monkey program cannot use as
// it is: the glue source wraps each in a function that returns a Monkey
// String, and the module binds the Monkey function to that wrapper.
#pragma once

#include "text/text.h"

namespace quillstem {

// The wrapper of function F is kStringWrapperPrefix + F.
inline constexpr TextView kStringWrapperPrefix = "qs_String_";

}  // namespace quillstem
