// Reads the declarations file line by line, one character per byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

// Where the bytes come from: a file in the program, memory in tests.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills `buffer` with up to its size in bytes; returns how many it got. Zero
  // means nothing more can be had (end, shortened file or read error).
  virtual std::size_t Read(std::span<char> buffer) = 0;
};

// The codes that end a line (the reader drops a carriage return besides).
constexpr bool EndsLine(char code) { return code == '\n' || code == '\0'; }

// How many of the `size` codes at `rest` are the end of a line that was read
// up to them: its line feed or zero byte, or a carriage return and the line
// feed after it; 0 where the line goes on, or its end is not in the codes.
constexpr std::size_t LineEndAt(const char* rest, std::size_t size) {
  if (size == 0) return 0;
  if (rest[0] == '\r') return size >= 2 && rest[1] == '\n' ? 2 : 0;
  return EndsLine(rest[0]) ? 1 : 0;
}

class LineReader {
 public:
  // `size` is the size the file had when it was opened: the reader consumes
  // that many bytes and no more.
  LineReader(ByteSource& source, std::uint64_t size);

  // True once `size` bytes are consumed, or once the source has nothing more
  // to give before that: a file shortened under us must end the reading, not
  // yield empty lines for ever.
  bool AtEnd() const;

  // A line ends at a line feed or a zero byte, both consumed, or at the end.
  // Carriage returns are dropped wherever they stand. The view is good until
  // the next call: it points into the reader's own buffers.
  TextView ReadLine();

  // For a caller that can take a line where it lies: the bytes from the
  // read position to the end of those read so far, at least one unless the
  // file is at its end. They start the next line and often hold all of it
  // and more, and are padded as every PaddedText is. Good until the next
  // call.
  PaddedText Buffered();
  // Consumes the first `count` bytes of Buffered(), none of which may be a
  // line feed, a zero byte or a carriage return, and then the rest of their
  // line, its end included, just as ReadLine would.
  void SkipLine(std::size_t count);
  // Consumes the first `count` bytes of Buffered(), which are whole lines:
  // each ends as LineEndAt says.
  void SkipLines(std::size_t count) { position_ += count; }

 private:
  // The usual line, whole in the buffer at the read position with no carriage
  // return but one just before its line feed: consumes it with its end and
  // returns its length. Otherwise consumes nothing and returns kNotWhole.
  static constexpr std::size_t kNotWhole = SIZE_MAX;
  std::size_t TakeWholeLine();
  // A line that spans buffer refills or holds carriage returns inside.
  TextView ReadLineInPieces();
  // Consumes the rest of the line, handing `keep` each of its pieces.
  template <typename Keep>
  void ConsumeLine(Keep keep);
  bool Refill();

  ByteSource& source_;
  std::uint64_t remaining_;
  bool exhausted_ = false;
  // Left uninitialised: only the bytes a read filled are ever looked at,
  // and zeroing the run's 64 kB buffers was a good part of a small run.
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  Text line_;
};

}  // namespace quillstem
