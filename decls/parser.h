// Turns the declaration part of a function line into a record.
#pragma once

#include <cstddef>
#include <vector>

#include "decls/function_list.h"
#include "decls/parameter_position.h"
#include "decls/reserved_words.h"
#include "text/text.h"

namespace quillstem {

// One parser reads a whole file: its working room is kept from line to line,
// so a million lines are parsed without a million allocations.
class FunctionLineParser {
 public:
  // `left` is the raw line before its first colon, e.g. `dxSetValue%(h%, v#)`.
  // Appends the record to `list` first, then fills it; a declaration without a
  // "(" before its first ")" throws FatalError("Missing brackets in ...!"),
  // one whose names cannot stand in the outputs once the name rules have
  // made what they can of them (IsUsableName) FatalError("Unusable name in
  // ...!").
  // `declaredSymbol` is what the line declares after its colon
  // (DeclaredSymbol), kept with the record as the glue's lookup name.
  void ParseFunctionLine(TextView left, TextView declaredSymbol, FunctionList& list);

  // A stretch of the record's text while it is being written: the text may
  // still move, so it is known by its offset.
  struct Piece {
    std::size_t offset = 0;
    std::size_t length = 0;
  };

 private:
  bool ScanDeclaration(TextView left);
  void WriteParameters(bool stringResult, TextArena& texts);
  [[noreturn]] void ThrowWithDeclaration(TextView message, TextView left);

  // What ScanDeclaration finds in a declaration.
  HeadSpans head_;
  TextView list_;  // between the "(" and the first ")"

  std::vector<Piece> params_;
  // Only for the message of a declaration with missing brackets.
  EscapeRoom escaped_;
  Text rewritten_;
};

}  // namespace quillstem
