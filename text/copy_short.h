// Copies of the short pieces that texts are made of.
#pragma once

#include <cstddef>
#include <cstring>

#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

namespace copy_detail {

// The first and the last `block` bytes of `n`, where block <= n <= 2 * block.
template <std::size_t block>
void CopyOverlapping(const char* in, std::size_t n, char* out) {
  std::memcpy(out, in, block);
  std::memcpy(out + n - block, in + n - block, block);
}

}  // namespace copy_detail

// Almost every piece is a name or a word of a few bytes. Such a piece is
// copied as two fixed-size blocks that overlap in the middle, which the
// compiler turns into a handful of moves instead of a call to memcpy.
// Returns the end of the copy.
[[gnu::always_inline]] inline char* CopyShort(TextView piece, char* out) {
  using copy_detail::CopyOverlapping;
  const char* const in = piece.data();
  const std::size_t n = piece.size();
  if (n > 32) {
    std::memcpy(out, in, n);
  } else if (n >= 16) {
    CopyOverlapping<16>(in, n, out);
  } else if (n >= 8) {
    CopyOverlapping<8>(in, n, out);
  } else if (n >= 4) {
    CopyOverlapping<4>(in, n, out);
  } else if (n >= 2) {
    CopyOverlapping<2>(in, n, out);
  } else if (n == 1) {
    *out = *in;
  }
  return out + n;
}

// A padded text of up to 32 bytes, copied as one fixed-size block whatever
// its length: the bytes after its end land in the buffer's spare room and
// are overwritten by whatever is written next: one test of the length in
// place of CopyShort's chain of up to five. The destination must have
// kCopyPadding spare bytes after the copy's end.
[[gnu::always_inline]] inline char* CopyPadded(PaddedText piece, char* out) {
  const char* const in = piece.data();
  const std::size_t n = piece.size();
  // Unsigned, so that an empty text, which may have no bytes at all to
  // read, fails both tests and copies nothing.
  if (n - 1 < 16) {
    std::memcpy(out, in, 16);
  } else if (n - 1 < 32) {
    std::memcpy(out, in, 32);
  } else if (n != 0) {
    std::memcpy(out, in, n);
  }
  return out + n;
}

// A short padded text as one 16-byte block, without a test.
[[gnu::always_inline]] inline char* CopyPadded(ShortPaddedText piece, char* out) {
  std::memcpy(out, piece.data(), ShortPaddedText::kLongest);
  return out + piece.size();
}

}  // namespace quillstem
