// Parameter names the generated sources cannot take as they stand.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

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

constexpr bool IsSuffix(char code) { return code == '%' || code == '#' || code == '$'; }

// Whether a piece that starts with the code can equal a word, by code: the
// code starts a word, or it is a suffix, which the comparison skips.
inline constexpr std::array<bool, 256> kMayStartAMatch = [] {
  std::array<bool, 256> starts{};
  for (TextView word : ReservedWords) starts[static_cast<unsigned char>(word.front())] = true;
  for (char suffix : {'%', '#', '$'}) starts[static_cast<unsigned char>(suffix)] = true;
  return starts;
}();

std::size_t CountMatches(TextView piece);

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

// ReservedWordMatches for a non-empty name that holds no suffix and no blank,
// as the parameters of a plain declaration are read: a name is compared with
// the words only when some word has its first code and its length, which
// rules out "size" or "mode" as well as "handle" (though not "scale", which
// is as long as "short").
inline std::size_t ReservedNameMatches(TextView name) {
  const std::uint16_t lengths = reserved_detail::kWordLengthsByFirstCode[static_cast<unsigned char>(name.front())];
  if (name.size() >= 16 || (lengths >> name.size() & 1u) == 0) return 0;
  return reserved_detail::CountEqualWords(name);
}

// How many table entries the bare name of `piece` (the piece without "%", "#"
// and "$") equals: the number of "_" the piece is given. The piece is
// compared with its own blanks, so " type%" equals nothing.
//
// Nine pieces in ten are ruled out by their first code, here, where the check
// is inlined into the parser: as a call it took 40 instructions a parameter,
// most of them the call's own (100 of 2,858 per declaration, callgrind).
inline std::size_t ReservedWordMatches(TextView piece) {
  if (piece.empty() || !reserved_detail::kMayStartAMatch[static_cast<unsigned char>(piece.front())]) return 0;
  return reserved_detail::CountMatches(piece);
}

// Where EscapeReservedParams builds its result; the parser keeps it from line
// to line.
struct EscapeRoom {
  Text text;
  std::vector<TextView> pieces;
};

// Puts ReservedWordMatches(piece) times "_" in front of each parameter, so
// "a%, type%" leaves " type%" alone. Returns a view of `text` when nothing
// needs to change, and otherwise the escaped text, built in `room`. The
// parser escapes the pieces as it walks them; this whole-text form is what a
// declaration with missing brackets shows in its message.
TextView EscapeReservedParams(TextView text, EscapeRoom& room);

}  // namespace quillstem
