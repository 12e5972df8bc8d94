// The shape nearly every function line has, parsed in one look.
#pragma once

#include <cstddef>
#include <optional>

#include "decls/function_data.h"
#include "text/text.h"

namespace quillstem {

// A plain function line starts with its declaration and its symbol
//
//   Name[suffix](name[suffix], name[suffix], ...):"symbol"
//
// where the line's first colon follows the ")" and no blank follows the
// colon (the symbol may be missing). A name is a run of codes from "0" up
// other than ":" (letters, digits, "_", codes from 128 on); a parameter may
// follow its comma after blanks (" " only); there is no blank elsewhere, and
// at most kMaxPlainParameters parameters.
inline constexpr std::size_t kMaxPlainParameters = 16;

// `text` starts with a line and may go on past its end (the line reader's
// buffer). For a plain line, while `list` exists, appends the very record
// that FunctionLineParser::ParseFunctionLine gives for the line's part
// before its colon and the symbol after it (DeclaredSymbol), and returns how
// much of the line it has read: past the colon and the symbol, if any, and
// never past the line's end or a carriage return. For any other line it
// returns 0 and leaves everything as it was, for the reader to take the
// line through the general rules: the odd lines, and the first function
// line of a file, which creates the list.
//
// The walk is the fast path beside the general one, and must give exactly
// what the general rules give. What holds the two equal: in
// plain_declaration_test.cpp, the table of plain lines, the lines it must
// leave alone and 60,000 random near-plain lines compared record for
// record; in reader_test.cpp, a file read whole (most lines the walk's) and
// a byte at a time (every line the general rules'); the fuzzer, which runs
// every input both ways (tests/fuzz); and tools/compare-builds, which
// compares a change's outputs with the build before it.
std::size_t ParsePlainFunctionLine(TextView text, std::optional<FunctionList>& list);

}  // namespace quillstem
