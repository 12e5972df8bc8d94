// Text as the converter sees it: a sequence of 16-bit character codes, with
// the handful of operations the declarations format needs. Positions are
// 1-based and every comparison is an exact comparison of codes.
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

using Text = std::u16string;
using TextView = std::u16string_view;

// Leftmost occurrence of `part` starting at or after `start`, or 0.
std::ptrdiff_t FindText(TextView text, TextView part, std::ptrdiff_t start = 1);
TextView LeftPart(TextView text, std::ptrdiff_t n);
// A negative `n` means "up to the end".
TextView MiddlePart(TextView text, std::ptrdiff_t p, std::ptrdiff_t n = -1);
TextView TrimBlanks(TextView text);
Text ReplaceAll(TextView text, TextView part, TextView replacement);
std::vector<TextView> SplitAt(TextView text, TextView separator);
// Case mappings work on their own copy; pass an rvalue to spare one.
Text ToLowerCase(Text text);
Text ToUpperCase(Text text);

Text Join(std::initializer_list<TextView> pieces);

// One character per byte, as the declarations file is read.
Text FromBytes(std::string_view bytes);
// The low eight bits of every code, as the output files are written.
std::string ToLowBytes(TextView text);
// Each code encoded by itself in one to three bytes, as console lines are.
std::string ToUtf8(TextView text);

}  // namespace quillstem
