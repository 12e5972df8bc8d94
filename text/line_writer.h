// Writes the output files: the low eight bits of each character, then CR LF.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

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

  // One line made of the pieces in order. Throws FatalError when the sink
  // refuses bytes: a truncated output file must never pass for a good one.
  void WriteLine(std::initializer_list<TextView> pieces);
  void WriteLine(TextView line) { WriteLine({line}); }

  // Hands the buffered bytes to the sink; throws FatalError as WriteLine does.
  void Flush();

 private:
  ByteSink& sink_;
  std::string buffer_;
};

}  // namespace quillstem
