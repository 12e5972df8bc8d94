#include "text/line_reader.h"

#include <algorithm>

#include "text/byte_search.h"

namespace quillstem {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

constexpr bool IsStop(char code) { return code == '\n' || code == '\0' || code == '\r'; }

// Where a line can stop in `bytes`, or `size` when it goes on: its end (a
// line feed or a zero byte) or a carriage return to be dropped. One scan
// finds the first of the three, so a line that ends in a zero byte costs no
// more than one that ends in a line feed (a search for the line feed first
// ran on to the end of the buffer: 8 MB of zero bytes took 2.5 s, 35 times
// as long as 8 MB of line feeds). The scan looks for any code below 14, the
// three included, and checks the one it finds: other control codes (a tab)
// are rare in a declarations file, and with one test per word a line costs
// 100 instructions instead of 190 with a search for the three exactly.
[[gnu::always_inline]] inline std::size_t NextStop(const char* bytes, std::size_t size) {
  constexpr unsigned char kAboveStops = '\r' + 1;
  static_assert('\0' < kAboveStops && '\n' < kAboveStops);
  for (std::size_t at = 0;; ++at) {
    at += FindBelow<kAboveStops>(bytes + at, size - at);
    if (at == size || IsStop(bytes[at])) return at;
  }
}

}  // namespace

LineReader::LineReader(ByteSource& source, std::uint64_t size)
    : source_(source), remaining_(size), buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {}

bool LineReader::AtEnd() const { return position_ == filled_ && (remaining_ == 0 || exhausted_); }

bool LineReader::Refill() {
  if (remaining_ == 0 || exhausted_) return false;
  const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(remaining_, kBufferSize));
  const std::size_t got = source_.Read(std::span<char>(buffer_.get(), wanted));
  if (got == 0) {
    exhausted_ = true;
    return false;
  }
  position_ = 0;
  filled_ = got;
  remaining_ -= got;
  return true;
}

TextView LineReader::ReadLine() {
  // Usually the whole line is in the buffer and ends in a line feed, a zero
  // byte or a carriage return and a line feed; then it is handed out where it
  // lies, without a copy.
  if (position_ < filled_ || Refill()) {
    const char* const line = buffer_.get() + position_;
    const std::size_t size = filled_ - position_;
    const std::size_t stop = NextStop(line, size);
    if (stop < size && line[stop] != '\r') {
      position_ += stop + 1;
      return {line, stop};
    }
    if (stop + 1 < size && line[stop + 1] == '\n') {
      position_ += stop + 2;
      return {line, stop};
    }
  }
  return ReadLineInPieces();
}

TextView LineReader::ReadLineInPieces() {
  line_.clear();
  while (position_ < filled_ || Refill()) {
    const char* const rest = buffer_.get() + position_;
    const std::size_t size = filled_ - position_;
    const std::size_t stop = NextStop(rest, size);
    line_.append(rest, stop);
    if (stop == size) {
      position_ = filled_;
      continue;
    }
    position_ += stop + 1;
    if (rest[stop] != '\r') break;  // carriage returns are dropped, the rest ends the line
  }
  return line_;
}

}  // namespace quillstem
