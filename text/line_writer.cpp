#include "text/line_writer.h"

#include "text/fatal_error.h"

namespace quillstem {

namespace {
constexpr std::size_t kFlushThreshold = 1 << 16;
}

LineWriter::LineWriter(ByteSink& sink) : sink_(sink) { buffer_.reserve(2 * kFlushThreshold); }

LineWriter::~LineWriter() {
  if (!buffer_.empty()) sink_.Write(buffer_);
}

void LineWriter::WriteLine(std::initializer_list<TextView> pieces) {
  for (TextView piece : pieces) {
    for (char16_t code : piece) buffer_.push_back(static_cast<char>(code & 0xFF));
  }
  buffer_.append("\r\n");
  if (buffer_.size() >= kFlushThreshold) Flush();
}

void LineWriter::Flush() {
  if (buffer_.empty()) return;
  const bool written = sink_.Write(buffer_);
  buffer_.clear();
  if (!written) throw FatalError(kStreamWriteError);
}

}  // namespace quillstem
