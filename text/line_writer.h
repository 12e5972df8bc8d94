// Writes the output files: each character as its byte, each line ended by CR LF.
#pragma once

#include <algorithm>
#include <initializer_list>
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
  // Inline, so that a piece of literal text is copied without a call.
  LineWriter& Put(TextView piece) {
    if (piece.size() > buffer_.size() - used_) return PutAcrossFlushes(piece);
    std::copy_n(piece.data(), piece.size(), buffer_.data() + used_);
    used_ += piece.size();
    return *this;
  }
  void EndLine() { Put("\r\n"); }

  void WriteLine(std::initializer_list<TextView> pieces) {
    for (TextView piece : pieces) Put(piece);
    EndLine();
  }
  void WriteLine(TextView line) { WriteLine({line}); }

  // Hands the buffered bytes to the sink; throws FatalError as Put does.
  void Flush();

 private:
  LineWriter& PutAcrossFlushes(TextView piece);

  ByteSink& sink_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
};

}  // namespace quillstem
