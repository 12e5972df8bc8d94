#include "text/line_reader.h"

#include <algorithm>

#include "text/byte_search.h"

namespace quillstem {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
// Bytes past those read that the scan for a line's end may look at, so that
// it goes two whole words a step to the end of what was read; what it finds
// there does not count. Without them a scan's last few bytes went one by
// one, and the code for that made the usual short scan dearer too.
// They are the padding of Buffered()'s text too.
constexpr std::size_t kSlack = kCopyPadding;

constexpr bool IsStop(char code) { return EndsLine(code) || code == '\r'; }

// Where a line can stop in `bytes`, or `size` when it goes on: its end (a
// line feed or a zero byte) or a carriage return to be dropped. One scan
// finds the first of the three, so a line that ends in a zero byte costs no
// more than one that ends in a line feed (a search for the line feed first
// ran on to the end of the buffer, line after line of zero bytes). The scan
// looks for any code below 14, the three included, and checks the one it
// finds: other control codes (a tab) are rare in a declarations file, and
// one test per word costs less than a search for the three exactly.
// `bytes` is followed by kSlack bytes that may be read.
std::size_t NextStop(const char* bytes, std::size_t size) {
  constexpr unsigned char kAboveStops = '\r' + 1;
  static_assert('\0' < kAboveStops && '\n' < kAboveStops);
  constexpr std::size_t kStep = 2 * sizeof(std::uint64_t);
  static_assert(kStep <= kSlack);
  for (std::size_t at = 0; at < size;) {
    const std::uint64_t low = FlagBytesBelow<kAboveStops>(LoadWord(bytes + at));
    const std::uint64_t high = FlagBytesBelow<kAboveStops>(LoadWord(bytes + at + sizeof(std::uint64_t)));
    if ((low | high) == 0) {
      at += kStep;
      continue;
    }
    const std::size_t found = at + (low != 0 ? FirstFlaggedByte(low) : sizeof(std::uint64_t) + FirstFlaggedByte(high));
    if (found >= size || IsStop(bytes[found])) return std::min(found, size);
    at = found + 1;
  }
  return size;
}

}  // namespace

LineReader::LineReader(ByteSource& source, std::uint64_t size)
    : source_(source),
      remaining_(size),
      // No more than the file holds: a small file takes a small buffer.
      capacity_(static_cast<std::size_t>(std::min<std::uint64_t>(size, kBufferSize))),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity_ + kSlack)) {}

bool LineReader::AtEnd() const { return position_ == filled_ && (remaining_ == 0 || exhausted_); }

bool LineReader::Refill() {
  if (remaining_ == 0 || exhausted_) return false;
  const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(remaining_, capacity_));
  const std::size_t got = source_.Read(std::span<char>(buffer_.get(), wanted));
  if (got == 0) {
    exhausted_ = true;
    return false;
  }
  position_ = 0;
  filled_ = got;
  remaining_ -= got;
  // Whatever they hold, the bytes a scan may look at past those read are
  // given a value.
  std::fill_n(buffer_.get() + filled_, kSlack, '\0');
  return true;
}

std::size_t LineReader::TakeWholeLine() {
  const char* const line = buffer_.get() + position_;
  const std::size_t size = filled_ - position_;
  const std::size_t stop = NextStop(line, size);
  if (stop < size && line[stop] != '\r') {
    position_ += stop + 1;
    return stop;
  }
  if (stop + 1 < size && line[stop + 1] == '\n') {
    position_ += stop + 2;
    return stop;
  }
  return kNotWhole;
}

TextView LineReader::ReadLine() {
  // Usually the whole line is in the buffer and ends in a line feed, a zero
  // byte or a carriage return and a line feed; then it is handed out where it
  // lies, without a copy.
  if (position_ < filled_ || Refill()) {
    const char* const line = buffer_.get() + position_;
    if (const std::size_t length = TakeWholeLine(); length != kNotWhole) return {line, length};
  }
  return ReadLineInPieces();
}

template <typename Keep>
void LineReader::ConsumeLine(Keep keep) {
  while (position_ < filled_ || Refill()) {
    const char* const rest = buffer_.get() + position_;
    const std::size_t size = filled_ - position_;
    const std::size_t stop = NextStop(rest, size);
    keep(TextView(rest, stop));
    if (stop == size) {
      position_ = filled_;
      continue;
    }
    position_ += stop + 1;
    if (rest[stop] != '\r') return;  // carriage returns are dropped, the rest ends the line
  }
}

TextView LineReader::ReadLineInPieces() {
  line_.clear();
  ConsumeLine([this](TextView piece) { line_.append(piece); });
  return line_;
}

PaddedText LineReader::Buffered() {
  if (position_ == filled_ && !Refill()) return {};
  return {buffer_.get() + position_, filled_ - position_};
}

void LineReader::SkipLine(std::size_t count) {
  position_ += count;
  // Most callers stop right before the line's end, which is looked at
  // first.
  if (const std::size_t end = LineEndAt(buffer_.get() + position_, filled_ - position_); end != 0) {
    position_ += end;
    return;
  }
  if (TakeWholeLine() == kNotWhole) ConsumeLine([](TextView /*piece*/) {});
}

}  // namespace quillstem
