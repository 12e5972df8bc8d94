// Writes the output files: each character as its byte, each line ended by CR LF.
#pragma once

#include <cstring>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace quillstem {

// Where the bytes go: a file in the program, memory in tests.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // True when every byte was taken.
  virtual bool Write(std::string_view bytes) = 0;
};

class LineWriter {
 public:
  explicit LineWriter(ByteSink& sink);
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;
  // Whatever is still buffered is handed to the sink; a failure there can no
  // longer be reported, which is why the driver flushes explicitly.
  ~LineWriter();

  // A line is written piece by piece and then ended, so that lists of any
  // length go out without being joined first. Both throw FatalError when the
  // sink refuses bytes: a truncated output file must never pass for a good one.
  LineWriter& Put(TextView piece) {
    if (piece.size() > buffer_.size() - used_) return PutAcrossFlushes(piece);
    CopyShort(piece, buffer_.data() + used_);
    used_ += piece.size();
    return *this;
  }
  void EndLine() { Put(kLineEnd); }

  // The pieces in order, then the line end. A template, so that a piece of
  // literal text is copied with its length known when compiling, and the
  // room for the whole line is checked once.
  template <typename... Pieces>
  void WriteLine(const Pieces&... pieces) {
    const std::size_t length = (TextView(pieces).size() + ... + kLineEnd.size());
    if (length > buffer_.size() - used_) {
      (Put(TextView(pieces)), ...);
      EndLine();
      return;
    }
    char* out = buffer_.data() + used_;
    ((out = CopyShort(TextView(pieces), out)), ...);
    CopyShort(kLineEnd, out);
    used_ += length;
  }

  // Hands the buffered bytes to the sink; throws FatalError as Put does.
  void Flush();

 private:
  static constexpr TextView kLineEnd = "\r\n";

  // Almost every piece is a name or a word of a few bytes. Such a piece is
  // copied as two fixed-size blocks that overlap in the middle, which the
  // compiler turns into a handful of moves instead of a call to memcpy.
  // Returns the end of the copy.
  static char* CopyShort(TextView piece, char* out) {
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

  // The first and the last `block` bytes of `n`, where block <= n <= 2 * block.
  template <std::size_t block>
  static void CopyOverlapping(const char* in, std::size_t n, char* out) {
    std::memcpy(out, in, block);
    std::memcpy(out + n - block, in + n - block, block);
  }

  LineWriter& PutAcrossFlushes(TextView piece);

  ByteSink& sink_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
};

}  // namespace quillstem
