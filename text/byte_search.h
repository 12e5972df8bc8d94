// Finding bytes eight at a time.
//
// The line reader and the text operations search every line for its end and
// for its first colon. The C runtimes differ widely here: Wine's msvcrt
// memchr goes a byte at a time, and a search for two bytes needs two memchr
// calls, the second one running over the whole rest of a buffer when the
// first byte is rare. Our own loop over 64-bit words works alike on every
// build (bench/README.md has the figures).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace quillstem {

namespace byte_search_detail {

using Word = std::uint64_t;
constexpr Word kOnes = 0x0101010101010101u;
constexpr Word kHighBits = 0x8080808080808080u;

constexpr Word Broadcast(unsigned char byte) { return kOnes * byte; }

// The high bit of every byte of `word` below `limit` (at most 0x80). Bytes
// above the lowest one flagged may be flagged too (a borrow runs upwards),
// so only the lowest flag is exact, which is the one we want.
constexpr Word Below(Word word, Word limit) { return (word - limit) & ~word & kHighBits; }

inline Word Load(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Position of the lowest flagged byte: the earliest in memory on a
// little-endian machine, the only kind our builds run on.
inline std::size_t FirstFlagged(Word flags) { return static_cast<std::size_t>(std::countr_zero(flags)) / 8; }

static_assert(std::endian::native == std::endian::little, "FirstFlagged reads the lowest byte as the first");

// Runs `flag` (a word to its flags) over [bytes, bytes + size) a word at a
// time and over the last few bytes one by one; returns the position of the
// first flagged byte, or `size`. (Ending with one more, overlapping word
// instead cost more.)
template <typename Flag>
std::size_t Search(const char* bytes, std::size_t size, Flag flag) {
  std::size_t at = 0;
  for (; at + sizeof(Word) <= size; at += sizeof(Word)) {
    const Word flags = flag(Load(bytes + at));
    if (flags != 0) return at + FirstFlagged(flags);
  }
  for (; at < size; ++at) {
    if (flag(Broadcast(static_cast<unsigned char>(bytes[at]))) != 0) return at;
  }
  return size;
}

}  // namespace byte_search_detail

// For a scan that looks at one word itself: the eight bytes at `bytes`, in
// memory order from the lowest byte up.
inline std::uint64_t LoadWord(const char* bytes) { return byte_search_detail::Load(bytes); }

// The high bit of every byte of `word` that equals `target`: the bytes equal
// to it are the ones that become zero, below one. As for every flag here,
// only the lowest one is exact.
constexpr std::uint64_t FlagBytesEqual(std::uint64_t word, char target) {
  using namespace byte_search_detail;
  return Below(word ^ Broadcast(static_cast<unsigned char>(target)), kOnes);
}

// The high bit of every byte of `word` below `limit` (at most 0x80); only
// the lowest one is exact.
template <unsigned char limit>
constexpr std::uint64_t FlagBytesBelow(std::uint64_t word) {
  static_assert(limit <= 0x80, "a byte from 0x80 on has its high bit set and would never be flagged");
  using namespace byte_search_detail;
  return Below(word, Broadcast(limit));
}

// The position in memory of the lowest (exact) flag of a word of flags that
// is not zero.
inline std::size_t FirstFlaggedByte(std::uint64_t flags) { return byte_search_detail::FirstFlagged(flags); }

// The first `count` codes at `data`, at most eight, as a little-endian load
// reads them, with zero bytes above: two loads that overlap in the middle,
// none past the codes.
constexpr std::uint64_t LoadCodes(const char* data, std::size_t count) {
  if (std::is_constant_evaluated()) {
    std::uint64_t word = 0;
    for (std::size_t i = count; i-- > 0;) word = word << 8 | static_cast<unsigned char>(data[i]);
    return word;
  }
  const auto code = [data](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(data[at])}; };
  if (count == 8) {
    std::uint64_t word;
    std::memcpy(&word, data, sizeof word);
    return word;
  }
  if (count >= 4) {
    std::uint32_t low;
    std::uint32_t high;
    std::memcpy(&low, data, sizeof low);
    std::memcpy(&high, data + count - 4, sizeof high);
    return low | std::uint64_t{high} << (8 * (count - 4));
  }
  if (count == 0) return 0;
  return code(0) | code(count / 2) << (8 * (count / 2)) | code(count - 1) << (8 * (count - 1));
}

// Writes the eight bytes of `word` at `bytes`, the lowest byte first.
inline void StoreWord(char* bytes, std::uint64_t word) { std::memcpy(bytes, &word, sizeof word); }

// The position of the first `target` in [bytes, bytes + size), or `size`.
inline std::size_t FindByte(const char* bytes, std::size_t size, char target) {
  return byte_search_detail::Search(bytes, size, [target](std::uint64_t word) { return FlagBytesEqual(word, target); });
}

}  // namespace quillstem
