#include "text/line_writer.h"

#include <algorithm>

#include "text/fatal_error.h"

namespace quillstem {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

LineWriter::LineWriter(ByteSink& sink) : sink_(sink), buffer_(kBufferSize) {}

LineWriter::~LineWriter() {
  if (used_ != 0) sink_.Write({buffer_.data(), used_});
}

LineWriter& LineWriter::PutAcrossFlushes(TextView piece) {
  while (!piece.empty()) {
    if (used_ == buffer_.size()) Flush();
    const std::size_t taken = std::min(piece.size(), buffer_.size() - used_);
    std::copy_n(piece.begin(), taken, buffer_.begin() + static_cast<std::ptrdiff_t>(used_));
    used_ += taken;
    piece.remove_prefix(taken);
  }
  return *this;
}

void LineWriter::Flush() {
  if (used_ == 0) return;
  const bool written = sink_.Write({buffer_.data(), used_});
  used_ = 0;
  if (!written) throw FatalError(kStreamWriteError);
}

}  // namespace quillstem
