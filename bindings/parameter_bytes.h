// The length of a record's parameter texts together.
#pragma once

#include <cstddef>
#include <span>

#include "decls/function_list.h"

namespace quillstem {

// Both of a record's lines, its typedef and its module function, go into the
// buffer's room when a bound of their length fits there, and both bounds hold
// the length of the record's parameter texts: WriteGlueAndModule sums them
// once for the two.
inline std::size_t ParameterTextBytes(std::span<const Parameter> mparams) {
  std::size_t bytes = 0;
  for (const Parameter& param : mparams) bytes += param.text.size();
  return bytes;
}

}  // namespace quillstem
