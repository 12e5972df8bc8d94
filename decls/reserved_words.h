// Parameter names the generated sources cannot take as they stand.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "text/text.h"

namespace quillstem {

// "method" stands twice, so a parameter of that name gets two underscores;
// generated bindings already in use depend on that spelling.
inline constexpr std::array<TextView, 14> ReservedWords = {
    "global", "type", "max",    "min",   "string", "method",   "int",
    "float",  "double", "long", "short", "method", "function", "select",
};
inline constexpr std::size_t ReservedWordCount = ReservedWords.size();

// Where EscapeReservedParams builds its result; the parser keeps it from line
// to line.
struct EscapeRoom {
  Text text;
  std::vector<TextView> pieces;
};

// Puts one "_" in front of a parameter for every table entry its bare name
// (the piece without "%", "#" and "$") equals. Pieces are compared with their
// own blanks, so "a%, type%" leaves "type%" alone. Returns a view of `text`
// when nothing needs to change, and otherwise the escaped text, built in
// `room`.
TextView EscapeReservedParams(TextView text, EscapeRoom& room);

}  // namespace quillstem
