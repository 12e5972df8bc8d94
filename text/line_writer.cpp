/*
 * Collects output in a buffer and hands it to the sink in large writes. Pieces that do not fit are
 * split across flushes, and each flush forced by a full buffer may lead to a larger one.
 */
#include "text/line_writer.h"

#include <algorithm>
#include <new>

#include "base/fatal_error.h"

namespace quillstem {

LineWriter::LineWriter(ByteSink& sink)
    : sink_(sink),
      buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize + kCopyPadding)),
      next_(buffer_.get()),
      end_(buffer_.get() + kBufferSize) {}

LineWriter::~LineWriter() {
  if (next_ != buffer_.get()) sink_.Write(Buffered());
}

void LineWriter::PutAcrossFlushes(std::span<const TextView> pieces) {
  for (TextView piece : pieces) {
    while (!piece.empty()) {
      // Checked only while bytes remain, so a buffer filled exactly to its end waits for the next
      // piece.
      if (next_ == end_) {
        Flush();
        GrowBuffer();
      }
      const std::size_t taken = std::min(piece.size(), static_cast<std::size_t>(end_ - next_));
      next_ = std::copy_n(piece.begin(), taken, next_);
      piece.remove_prefix(taken);
    }
  }
}

void LineWriter::Flush() {
  if (next_ == buffer_.get()) return;
  const bool written = sink_.Write(Buffered());
  // Emptied before the throw, so the destructor does not hand refused bytes to the sink again.
  next_ = buffer_.get();
  if (!written) throw FatalError(kStreamWriteError);
}

// Without memory for the larger buffer, the writer goes on with the one it
// has: the larger one only saves writes.
void LineWriter::GrowBuffer() {
  if (static_cast<std::size_t>(end_ - buffer_.get()) >= kLargeBufferSize) return;
  // 262144 / 65536 = 4, so the fourth full flush brings the larger buffer; if allocation fails,
  // each later one tries again.
  if (++fullFlushes_ < kLargeBufferSize / kBufferSize) return;
  std::unique_ptr<char[]> larger(new (std::nothrow) char[kLargeBufferSize + kCopyPadding]);
  if (!larger) return;
  // Nothing is carried over, so this must run right after Flush, while the buffer is empty.
  buffer_ = std::move(larger);
  next_ = buffer_.get();
  end_ = next_ + kLargeBufferSize;
}

}  // namespace quillstem
