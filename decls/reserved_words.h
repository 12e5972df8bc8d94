// Parameter names the generated sources cannot take as they stand.
#pragma once

#include <array>
#include <cstddef>

#include "text/text.h"

namespace quillstem {

// "method" stands twice, so a parameter of that name gets two underscores;
// generated bindings already in use depend on that spelling.
inline constexpr std::array<TextView, 14> ReservedWords = {
    u"global", u"type", u"max",    u"min",   u"string", u"method",   u"int",
    u"float",  u"double", u"long", u"short", u"method", u"function", u"select",
};
inline constexpr std::size_t ReservedWordCount = ReservedWords.size();

// Puts one "_" in front of a parameter for every table entry its bare name
// (the piece without "%", "#" and "$") equals. Pieces are compared with their
// own blanks, so "a%, type%" leaves "type%" alone.
Text EscapeReservedParams(TextView text);

}  // namespace quillstem
