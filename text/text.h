// Text as the converter sees it: a sequence of character codes, with the
// handful of operations the declarations format needs. Positions count from
// 0, as std::string_view's do, and every comparison is an exact comparison
// of codes.
//
// A text holds one byte per code. Every code the converter meets fits one:
// the declarations file gives one code per byte and every other text is
// ASCII, so the files are read and written as plain copies. Upper-casing is
// the one operation whose result can leave the byte range; see ToUpperCase.
//
// The operations that only cut a text return views into their argument: a
// million declarations are parsed without copying every piece of every line.
// Keep the argument alive while the view is in use.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quillstem {

using Text = std::string;
using TextView = std::string_view;

// The blanks: every code up to 32 (blank, tab, line ends, the zero code and
// the other control codes); 127 and 160 are not.
constexpr bool IsBlank(char code) { return static_cast<unsigned char>(code) <= 32; }
TextView TrimBlanks(TextView text);
// The same at one end only.
TextView TrimLeadingBlanks(TextView text);
TextView TrimTrailingBlanks(TextView text);
// Replaces the contents of `pieces`, whose room is kept for the next call.
void SplitAt(TextView text, TextView separator, std::vector<TextView>& pieces);
// Case mappings, code by code.
char ToLowerCase(char code);
// Two codes upper-case beyond 255: 181 to 924 and 255 to 376. They keep the
// low eight bits of their mapping (156 and 120), which is all of them that
// the output files, where upper-cased names go, ever show.
char ToUpperCase(char code);

Text Join(std::initializer_list<TextView> pieces);

// Each code encoded by itself, as console lines are: below 128 as one byte,
// the rest as two.
std::string ToUtf8(TextView text);

}  // namespace quillstem
