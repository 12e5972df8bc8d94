// Parameter names the generated sources cannot take as they stand.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "decls/type_suffixes.h"
#include "text/text.h"

namespace quillstem {

// "method" stands twice, so a parameter of that name gets two underscores;
// generated bindings already in use depend on that spelling.
inline constexpr std::array<TextView, 14> ReservedWords = {
    "global", "type",   "max",  "min",   "string", "method",   "int",
    "float",  "double", "long", "short", "method", "function", "select",
};
inline constexpr std::size_t ReservedWordCount = ReservedWords.size();

namespace reserved_detail {

// The lengths of the words that start with the code, as bits by code.
inline constexpr std::array<std::uint16_t, 256> kWordLengthsByFirstCode = [] {
  std::array<std::uint16_t, 256> lengths{};
  for (TextView word : ReservedWords) {
    lengths[static_cast<unsigned char>(word.front())] |= static_cast<std::uint16_t>(1u << word.size());
  }
  return lengths;
}();
static_assert(std::ranges::all_of(ReservedWords, [](TextView word) { return word.size() < 16; }));

std::size_t CountEqualWords(TextView name);

}  // namespace reserved_detail

// How many table entries `bareName`, which is not empty, equals: the number
// of "_" its parameter is given. A name is compared with the words only when
// some word has its first code and its length, which rules out nearly every
// name inline (handle, value, x; not scale, which is as long as short).
// Every parameter name of every plain line comes here.
inline std::size_t ReservedWordMatches(TextView bareName) {
  const std::uint16_t lengths = reserved_detail::kWordLengthsByFirstCode[static_cast<unsigned char>(bareName.front())];
  if (bareName.size() >= 16 || (lengths >> bareName.size() & 1u) == 0) return 0;
  return reserved_detail::CountEqualWords(bareName);
}

// What the table is compared with: the piece between a parameter's commas
// without its "%", "#" and "$", blanks and all (" type%" is " type", which
// equals no word).
// ReservedWordMatches of the bare name of a piece that is `first` followed
// by `second` (and, for a position, a suffix between them, which the bare
// name loses).
std::size_t ReservedPartsMatches(TextView first, TextView second);

// ReservedWordMatches of a piece's bare name, for EscapeReservedParams. The
// piece's first code rules out nearly every piece inline, before its bare
// name is made: a list of a million parameters would otherwise make each.
inline std::size_t ReservedPieceMatches(TextView piece) {
  if (piece.empty()) return 0;
  const char first = piece.front();
  if (!IsSuffix(first) && reserved_detail::kWordLengthsByFirstCode[static_cast<unsigned char>(first)] == 0) {
    return 0;
  }
  return ReservedPartsMatches(piece, {});
}

// Where EscapeReservedParams builds its result; the parser keeps it from line
// to line.
struct EscapeRoom {
  Text text;
  std::vector<TextView> pieces;
};

// Puts as many "_" as the table has entries equal to a parameter's bare name
// in front of its piece, so "a%, type%" leaves " type%" alone. Returns a view of `text` when nothing
// needs to change, and otherwise the escaped text, built in `room`. The
// parser escapes the pieces as it walks them; this whole-text form is what a
// declaration with missing brackets shows in its message.
TextView EscapeReservedParams(TextView text, EscapeRoom& room);

}  // namespace quillstem
