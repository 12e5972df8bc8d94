// Writes the output files: each character as its byte, each line ended by CR LF.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "text/copy_short.h"
#include "text/text.h"

namespace quillstem {

// Where the bytes go: a file in the program, memory in tests.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // True when every byte was taken.
  virtual bool Write(std::string_view bytes) = 0;
};

// A piece to write: a text, or a string literal with its length known when
// compiling. Taken as a plain `const char*`, a literal would be measured with
// strlen at run time wherever Put is not inlined (on the lookup block that
// was 130 instructions per record).
inline TextView AsPiece(TextView text) { return text; }
template <std::size_t size>
constexpr TextView AsPiece(const char (&literal)[size]) {
  return {literal, size - 1};
}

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
  //
  // Put is a template, so that a piece of literal text is copied with its
  // length known when compiling, and the room for all its pieces is checked
  // once: writing a record's lines with one check per call instead of one
  // per piece saves 120 of 2,720 instructions per record (callgrind).
  template <typename... Pieces>
  LineWriter& Put(const Pieces&... pieces) {
    const std::size_t length = (AsPiece(pieces).size() + ... + 0);
    if (length > static_cast<std::size_t>(end_ - next_)) {
      (PutAcrossFlushes(AsPiece(pieces)), ...);
      return *this;
    }
    // A local cursor stays in a register; with the member, every byte stored
    // could have changed it, and it would be read again after each piece.
    char* out = next_;
    ((out = CopyShort(AsPiece(pieces), out)), ...);
    next_ = out;
    return *this;
  }
  void EndLine() { Put(kLineEnd); }

  // The pieces in order, then the line end.
  template <typename... Pieces>
  void WriteLine(const Pieces&... pieces) {
    Put(pieces..., kLineEnd);
  }

  // Hands the buffered bytes to the sink; throws FatalError as Put does.
  void Flush();

 private:
  static constexpr TextView kLineEnd = "\r\n";

  LineWriter& PutAcrossFlushes(TextView piece);
  std::string_view Buffered() const { return {buffer_.get(), static_cast<std::size_t>(next_ - buffer_.get())}; }

  ByteSink& sink_;
  // Left uninitialised: only the bytes the writer filled are ever looked at.
  // Zeroing the three 64 kB buffers was 15% of the instructions of a
  // 400-record run (197,000 of 1,315,000, callgrind).
  std::unique_ptr<char[]> buffer_;
  // Where the next byte goes, and the end of the buffer.
  char* next_;
  char* end_;
};

}  // namespace quillstem
