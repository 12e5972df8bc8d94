// Words that neither generated source takes as a parameter name.
#pragma once

#include "text/text.h"

namespace quillstem {

// Whether `name` is a keyword that Monkey's translator refuses as a name
// (compared ignoring the case of A to Z: its tokenizer lower-cases a word
// before looking it up) or, exactly, a C++20 keyword or alternative token.
// Monkey accepts "object" and "throwable" as names, so they are not here.
bool IsRefusedKeyword(TextView name);

}  // namespace quillstem
