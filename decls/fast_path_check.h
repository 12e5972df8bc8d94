// The plain walk checked against the general rules, line by line, in the
// builds that ask for it (QUILLSTEM_CHECK_FAST_PATH): every test, fixture
// and fuzz input then checks that the fast path decides as the general one.
#pragma once

#include "decls/function_list.h"
#include "text/text.h"

namespace quillstem {

// Whether this build checks every line the walk takes.
#ifdef QUILLSTEM_CHECK_FAST_PATH
inline constexpr bool kCheckFastPath = true;
#else
inline constexpr bool kCheckFastPath = false;
#endif

// Decides `line` (the text the walk read: the declaration, its colon and its
// symbol) again through the general rules and compares that record with
// `plain`, field by field; on any difference, or where the general rules
// refuse the line (a fatal error other than memory running out), prints the
// line and both routes' views of it to standard error and aborts. A fault
// of the program, never of its input: the two routes must agree on every
// line.
void CheckAgainstGeneralRules(TextView line, const FunctionData& plain);

}  // namespace quillstem
