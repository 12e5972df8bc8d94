// The length of a record's parameter texts together.
#pragma once

#include <cstddef>
#include <span>

#include "text/padded_text.h"

namespace quillstem {

// Both of a record's lines, its typedef and its module function, go into the
// buffer's room when a bound of their length fits there, and both bounds hold
// the length of the record's parameter texts: WriteGlueAndModule sums them
// once for the two.
inline std::size_t ParameterTextBytes(std::span<const PaddedText> mparams) {
  std::size_t bytes = 0;
  for (const PaddedText& param : mparams) bytes += param.size();
  return bytes;
}

}  // namespace quillstem
