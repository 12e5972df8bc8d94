// One declared function, and the list of them in declaration order.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "text/text.h"

namespace quillstem {

struct FunctionData;

// A deque, so that a million records grow without ever being moved or copied
// at twice their size.
using FunctionList = std::deque<FunctionData>;

struct FunctionData {
  Text mfunc;
  Text dllfunc;
  Text fname;
  Text rtype;
  std::vector<Text> mparams;

  // The list does not exist until the first function line is parsed; the
  // driver tells "no function at all" by its absence.
  static FunctionData& AddFunction(std::optional<FunctionList>& list);
};

}  // namespace quillstem
