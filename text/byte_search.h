// Finding the first of a few given bytes, eight bytes at a time.
//
// The line reader and the text operations look for one to three byte values
// in every line. The C runtimes differ widely here: Wine's msvcrt memchr goes
// a byte at a time (18% of the Windows build's samples on a million lines),
// and a search for two bytes needs two memchr calls, the second one running
// over the whole rest of a buffer when the first byte is rare. One portable
// loop over 64-bit words finds the first of all of them in a single scan, on
// every build alike.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quillstem {

namespace byte_search_detail {

using Word = std::uint64_t;
constexpr Word kOnes = 0x0101010101010101u;
constexpr Word kHighBits = 0x8080808080808080u;

constexpr Word Broadcast(char byte) { return kOnes * static_cast<unsigned char>(byte); }

// The high bit of every byte of `word` that equals the byte broadcast in
// `pattern`. Bytes above the lowest match may be flagged too (a borrow runs
// upwards), so only the lowest flag is exact, which is the one we want.
constexpr Word Matches(Word word, Word pattern) {
  const Word x = word ^ pattern;
  return (x - kOnes) & ~x & kHighBits;
}

inline Word Load(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Position of the lowest flagged byte: the earliest in memory on a
// little-endian machine, the only kind our builds run on.
inline std::size_t FirstFlagged(Word flags) { return static_cast<std::size_t>(std::countr_zero(flags)) / 8; }

static_assert(std::endian::native == std::endian::little, "FirstFlagged reads the lowest byte as the first");

// A text shorter than a word, gathered into one; the bytes past its end are
// zero, and their flags must be masked off.
inline Word LoadShort(const char* bytes, std::size_t size) {
  Word word = 0;
  for (std::size_t i = 0; i < size; ++i) word |= Word{static_cast<unsigned char>(bytes[i])} << (8 * i);
  return word;
}

// The last, partial word of a search. Most texts searched are names and
// parameters of a few bytes, so this is where most searches end: as one more
// word, not byte by byte (which cost a third of the parser's instructions).
// When the text holds a word or more, the word that ends at `size` is loaded
// again and the flags of its first bytes, checked before, are shifted out.
template <typename Flag>
std::size_t SearchTail(const char* bytes, std::size_t at, std::size_t size, Flag flag) {
  if (at == size) return size;
  Word flags = 0;
  if (size < sizeof(Word)) {
    flags = flag(LoadShort(bytes, size)) & ((Word{1} << (8 * size)) - 1);
  } else {
    const std::size_t checked = sizeof(Word) - (size - at);
    flags = flag(Load(bytes + size - sizeof(Word))) >> (8 * checked);
  }
  return flags == 0 ? size : at + FirstFlagged(flags);
}

// Runs `flag` (a word to its flags) over [bytes, bytes + size); returns the
// position of the first flagged byte, or `size`.
template <typename Flag>
std::size_t Search(const char* bytes, std::size_t size, Flag flag) {
  using namespace byte_search_detail;
  std::size_t at = 0;
  for (; at + sizeof(Word) <= size; at += sizeof(Word)) {
    const Word flags = flag(Load(bytes + at));
    if (flags != 0) return at + FirstFlagged(flags);
  }
  return SearchTail(bytes, at, size, flag);
}

}  // namespace byte_search_detail

// The position of the first byte in [bytes, bytes + size) that is one of
// `targets`, or `size` when there is none.
template <char... targets>
std::size_t FindFirstOf(const char* bytes, std::size_t size) {
  using namespace byte_search_detail;
  return Search(bytes, size, [](Word word) { return (Matches(word, Broadcast(targets)) | ...); });
}

// The position of the first byte below `limit` (at most 128), or `size`: a
// control code. One subtraction flags them all, three operations a word
// where each exact byte costs four.
template <unsigned char limit>
std::size_t FindBelow(const char* bytes, std::size_t size) {
  static_assert(limit <= 0x80, "a byte from 0x80 on has its high bit set and would never be flagged");
  using namespace byte_search_detail;
  return Search(bytes, size, [](Word word) { return (word - kOnes * limit) & ~word & kHighBits; });
}

// The same for one byte known only at run time.
inline std::size_t FindByte(const char* bytes, std::size_t size, char target) {
  using namespace byte_search_detail;
  const Word pattern = Broadcast(target);
  return Search(bytes, size, [pattern](Word word) { return Matches(word, pattern); });
}

}  // namespace quillstem
