// Turns the declaration part of a function line into a record.
#pragma once

#include <optional>
#include <vector>

#include "decls/function_data.h"
#include "decls/reserved_words.h"
#include "text/text.h"

namespace quillstem {

// One parser reads a whole file: its working texts keep their room from line
// to line, so a million lines are parsed without a million allocations.
class FunctionLineParser {
 public:
  // `left` is the raw line before its first colon, e.g. `dxSetValue%(h%, v#)`.
  // Appends the record to `list` first, then fills it; a declaration without a
  // "(" before its first ")" throws FatalError("Missing brackets in ...!").
  void ParseFunctionLine(TextView left, std::optional<FunctionList>& list);

 private:
  std::span<const TextView> ParseParameters(TextView inner, FunctionList& list);

  EscapeRoom escaped_;
  Text rewritten_;
  std::vector<TextView> pieces_;
};

}  // namespace quillstem
