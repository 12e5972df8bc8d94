// The shapes nearly every function line has, parsed in one look.
#pragma once

#include <cstddef>

#include "decls/function_list.h"
#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

// A plain function line starts with its declaration and its symbol
//
//   Name[suffix](name[suffix], name[suffix], ...) ...:"symbol"
//
// where the line's first colon follows the ")" (what stands between them is
// not used) and the symbol may be missing. A function's name is a run of
// ASCII letters, digits and "_" that does not start with a digit; a
// parameter's name may hold the "." of an object and the "*" of a pointer
// too, which the name rules cut. Blanks and tabs may stand before and after
// each piece, but for a blank between a parameter's name and its suffix; a
// position may be empty; at most kMaxPlainParameters parameters; no
// carriage return before the symbol's end.
inline constexpr std::size_t kMaxPlainParameters = 16;

// `text` starts with a line and may go on past its end (the line reader's
// buffer); the walk reads the code after it, which its padding holds. For a
// plain line, appends to `list` the very record that
// FunctionLineParser::ParseFunctionLine gives for the line's part before its
// colon and the symbol after it (DeclaredSymbol), and returns how much of
// the line it has read: past the colon and the symbol, if any, and never
// past the line's end or a carriage return. For any other line it returns 0
// and leaves everything as it was, for the reader to take the line through
// the general rules.
//
// The walk is the fast path beside the general one, and must give exactly
// what the general rules give. What holds the two equal: builds with
// QUILLSTEM_CHECK_FAST_PATH (the test and fuzz presets) decide every line
// the walk takes through both and abort on a difference, a refusal by the
// general rules among them; in
// plain_declaration_test.cpp, the table of plain lines, the lines it must
// leave alone and 60,000 random near-plain lines compared record for
// record; in reader_test.cpp, a file read whole (most lines the walk's) and
// a byte at a time (every line the general rules'); the fuzzer, which runs
// every input both ways (tests/fuzz); and tools/compare-builds, which
// compares a change's outputs with the build before it.
std::size_t ParsePlainFunctionLine(PaddedText text, FunctionList& list);

// ParsePlainFunctionLine line after line from the start of `text`, for as
// long as each line is plain and ends right after what the walk read: one
// call for a run of lines, whose state stays in registers from line to line.
struct PlainLines {
  std::size_t whole = 0;  // the codes of the lines read whole, each with its end (LineEndAt)
  std::size_t last = 0;   // what ParsePlainFunctionLine read of the line after them
};
PlainLines ParsePlainFunctionLines(PaddedText text, FunctionList& list);

}  // namespace quillstem
