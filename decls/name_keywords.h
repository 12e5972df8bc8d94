// Words that neither generated source takes as a parameter name.
#pragma once

#include <array>
#include <cstdint>

#include "text/text.h"

namespace quillstem {

// A filter of 16,384 bits: a keyword sets the bit KeywordFilterBit gives for
// it, in either case, so a name whose bit is clear is no keyword.
extern const std::array<std::uint64_t, 256> kKeywordFilter;
inline constexpr std::size_t kLongestKeyword = 16;  // reinterpret_cast

// The low five bits of the first and the last code, which a letter keeps in
// either case, and the low four of the length: every keyword starts and ends
// with a letter.
constexpr std::size_t KeywordFilterBit(TextView name) {
  const auto low5 = [](char code) { return static_cast<std::size_t>(static_cast<unsigned char>(code) & 31u); };
  return low5(name.front()) << 9 | low5(name.back()) << 4 | (name.size() & 15u);
}

// The lengths of the keywords that a name of the code may spell, as bits by
// first code (both cases of a Monkey word's first letter).
extern const std::array<std::uint32_t, 256> kKeywordLengthsByFirstCode;

// IsRefusedKeyword for a name that passes the first look-up.
bool IsRefusedKeywordOfLength(TextView name);

// Whether `name` is a keyword that Monkey's translator refuses as a name
// (compared ignoring the case of A to Z: its tokenizer lower-cases a word
// before looking it up) or, exactly, a C++20 keyword or alternative token.
// Monkey accepts "object" and "throwable" as names, so they are not here.
//
// Every parameter name of every line is checked, and nearly every ordinary
// name is told apart by two filters, inline (left to itself the compiler
// kept the check out of line); the rest go on to compare with a few words.
// The first code and the length alone let most usual names through (name,
// scale, entity), hence the second filter.
[[gnu::always_inline]] inline bool IsRefusedKeyword(TextView name, unsigned char first) {
  if (name.size() > kLongestKeyword) return false;
  // The first code and the length alone rule out most usual names (handle,
  // value, x) with one look-up, before the filter's, which takes more.
  if ((kKeywordLengthsByFirstCode[first] >> name.size() & 1u) == 0) return false;
  const std::size_t bit = KeywordFilterBit(name);
  if ((kKeywordFilter[bit >> 6] >> (bit & 63u) & 1u) == 0) return false;
  return IsRefusedKeywordOfLength(name);
}
[[gnu::always_inline]] inline bool IsRefusedKeyword(TextView name) {
  return !name.empty() && IsRefusedKeyword(name, static_cast<unsigned char>(name.front()));
}

}  // namespace quillstem
