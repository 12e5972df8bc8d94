// One hash of a text's codes for every table the program keeps of names.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/byte_search.h"
#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

namespace text_hash_detail {

constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15u;

// Each step's product carries a word's high codes (a long name's last code
// among them) into the low half as well.
constexpr std::uint64_t Step(std::uint64_t hash, std::uint64_t codes) {
  hash = (hash ^ codes) * kStep;
  return hash ^ hash >> 32;
}

// Every bit into both halves: tables take their slots from one half and
// their tags or second bits from the other.
constexpr std::uint64_t Finish(std::uint64_t hash) {
  hash ^= hash >> 29;
  hash *= 0xBF58476D1CE4E5B9u;
  return hash ^ hash >> 32;
}

}  // namespace text_hash_detail

// A hash of every code of `text` and its length, eight codes (as a
// little-endian load reads them) a step: a table keyed by names must not
// fill one run of slots with names that differ only in codes a partial hash
// leaves out, or its probes turn quadratic. tools/gen_clashing_names.py
// hashes so too.
constexpr std::uint64_t HashCodes(TextView text) {
  using namespace text_hash_detail;
  std::uint64_t hash = kStep ^ text.size();
  std::size_t at = 0;
  for (; text.size() - at >= 8; at += 8) hash = Step(hash, LoadCodes(text.data() + at, 8));
  if (at != text.size()) hash = Step(hash, LoadCodes(text.data() + at, text.size() - at));
  return Finish(hash);
}

// The same for a padded text, whose last word may be read whole and cut to
// its codes: the pass over a list's pointer types hashes every one.
inline std::uint64_t HashCodes(PaddedText text) {
  using namespace text_hash_detail;
  std::uint64_t hash = kStep ^ text.size();
  std::size_t at = 0;
  for (; text.size() - at >= 8; at += 8) hash = Step(hash, LoadWord(text.data() + at));
  if (const std::size_t rest = text.size() - at; rest != 0) {
    hash = Step(hash, LoadWord(text.data() + at) & (~std::uint64_t{0} >> (64 - 8 * rest)));
  }
  return Finish(hash);
}

// A cheaper hash for a filter that a full HashCodes confirms: a text's first
// and last eight codes (all of a shorter one) and its length, two loads and
// two products. Texts that differ only between their first and last eight
// codes hash alike, which costs such a filter a false pass, not a wrong
// answer. tools/gen_clashing_names.py hashes so too.
constexpr std::uint64_t HashEnds(std::uint64_t first, std::uint64_t last, std::size_t size) {
  using namespace text_hash_detail;
  const std::uint64_t hash = (kStep ^ size ^ first) * kStep;
  return Finish(hash ^ hash >> 32 ^ last);
}

constexpr std::uint64_t HashEnds(TextView text) {
  const std::size_t size = text.size();
  const std::uint64_t first = LoadCodes(text.data(), size < 8 ? size : 8);
  return HashEnds(first, size > 8 ? LoadCodes(text.data() + size - 8, 8) : first, size);
}

inline std::uint64_t HashEnds(PaddedText text) {
  const std::size_t size = text.size();
  if (size >= 8) return HashEnds(LoadWord(text.data()), LoadWord(text.data() + size - 8), size);
  const std::uint64_t first = LoadWord(text.data()) & ~(~std::uint64_t{0} << (8 * size));
  return HashEnds(first, first, size);
}

}  // namespace quillstem
