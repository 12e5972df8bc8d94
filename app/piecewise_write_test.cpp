#include "app/piecewise_write.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <string>
#include <vector>

namespace quillstem {
namespace {

// A stream that records every write the C runtime passes down, and can be
// made to refuse them after a number of bytes.
class RecordingStream {
 public:
  explicit RecordingStream(std::size_t refuseAfter = SIZE_MAX) : refuseAfter_(refuseAfter) {
    // Buffered, as standard output is.
    stream_ = fopencookie(this, "w", {nullptr, &RecordingStream::Write, nullptr, nullptr});
  }
  ~RecordingStream() { std::fclose(stream_); }

  std::FILE* stream() const { return stream_; }
  const std::vector<std::size_t>& writes() const { return writes_; }
  const std::string& bytes() const { return bytes_; }

 private:
  static ssize_t Write(void* cookie, const char* data, std::size_t size) {
    auto& self = *static_cast<RecordingStream*>(cookie);
    // Once full, full for good, as a disk is.
    if (self.full_ || self.bytes_.size() + size > self.refuseAfter_) {
      self.full_ = true;
      return -1;
    }
    self.writes_.push_back(size);
    self.bytes_.append(data, size);
    return static_cast<ssize_t>(size);
  }

  std::size_t refuseAfter_;
  bool full_ = false;
  std::FILE* stream_;
  std::vector<std::size_t> writes_;
  std::string bytes_;
};

std::string Block(std::size_t size) {
  std::string block(size, '\0');
  for (std::size_t i = 0; i < size; ++i) block[i] = static_cast<char>('a' + i % 23);
  return block;
}

TEST(WriteInPieces, NoCallGetsMoreThanAPiece) {
  const std::string block = Block(3 * kWritePiece + 5);
  RecordingStream recording;
  EXPECT_TRUE(WriteInPieces(recording.stream(), block));
  std::fflush(recording.stream());
  // Compared whole, but not printed: megabytes of letters say nothing.
  EXPECT_TRUE(recording.bytes() == block) << recording.bytes().size() << " bytes arrived";
  for (std::size_t size : recording.writes()) EXPECT_LE(size, kWritePiece);
}

TEST(WriteInPieces, EmptyBlockWritesNothing) {
  RecordingStream recording;
  EXPECT_TRUE(WriteInPieces(recording.stream(), ""));
  EXPECT_TRUE(recording.writes().empty());
}

TEST(WriteInPieces, StopsAtThePieceThatFails) {
  const std::string block = Block(3 * kWritePiece);
  RecordingStream recording(kWritePiece + 1);
  EXPECT_FALSE(WriteInPieces(recording.stream(), block));
  EXPECT_EQ(recording.writes(), std::vector<std::size_t>{kWritePiece});
  EXPECT_TRUE(std::ferror(recording.stream()));
}

}  // namespace
}  // namespace quillstem
