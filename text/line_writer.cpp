#include "text/line_writer.h"

#include <algorithm>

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
  std::size_t length = 2;
  for (TextView piece : pieces) length += piece.size();
  const std::size_t start = buffer_.size();
  buffer_.resize(start + length);
  char* out = buffer_.data() + start;
  for (TextView piece : pieces) {
    out = std::transform(piece.begin(), piece.end(), out, [](char16_t code) { return static_cast<char>(code & 0xFF); });
  }
  out[0] = '\r';
  out[1] = '\n';
  if (buffer_.size() >= kFlushThreshold) Flush();
}

void LineWriter::Flush() {
  if (buffer_.empty()) return;
  const bool written = sink_.Write(buffer_);
  buffer_.clear();
  if (!written) throw FatalError(kStreamWriteError);
}

}  // namespace quillstem
