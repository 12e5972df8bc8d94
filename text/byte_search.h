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

}  // namespace byte_search_detail

// The position of the first byte in [bytes, bytes + size) that is one of
// `targets`, or `size` when there is none.
template <char... targets>
std::size_t FindFirstOf(const char* bytes, std::size_t size) {
  using namespace byte_search_detail;
  std::size_t at = 0;
  for (; at + sizeof(Word) <= size; at += sizeof(Word)) {
    const Word word = Load(bytes + at);
    const Word flags = (Matches(word, Broadcast(targets)) | ...);
    if (flags != 0) return at + FirstFlagged(flags);
  }
  for (; at < size; ++at) {
    if (((bytes[at] == targets) || ...)) return at;
  }
  return size;
}

// The same for one byte known only at run time.
inline std::size_t FindByte(const char* bytes, std::size_t size, char target) {
  using namespace byte_search_detail;
  const Word pattern = Broadcast(target);
  std::size_t at = 0;
  for (; at + sizeof(Word) <= size; at += sizeof(Word)) {
    const Word flags = Matches(Load(bytes + at), pattern);
    if (flags != 0) return at + FirstFlagged(flags);
  }
  for (; at < size; ++at) {
    if (bytes[at] == target) return at;
  }
  return size;
}

}  // namespace quillstem
