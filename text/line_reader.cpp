#include "text/line_reader.h"

#include <algorithm>

namespace quillstem {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// Where the line ends in `bytes`, or its size when the line goes on.
std::size_t LineEnd(TextView bytes) {
  const TextView line = bytes.substr(0, bytes.find('\n'));
  return std::min(line.find('\0'), line.size());
}

// Carriage returns are dropped wherever they stand.
void AppendWithoutCarriageReturns(TextView bytes, Text& line) {
  for (std::size_t cr = bytes.find('\r'); cr != TextView::npos; cr = bytes.find('\r')) {
    line.append(bytes.substr(0, cr));
    bytes.remove_prefix(cr + 1);
  }
  line.append(bytes);
}

}  // namespace

LineReader::LineReader(ByteSource& source, std::uint64_t size)
    : source_(source), remaining_(size), buffer_(kBufferSize) {}

bool LineReader::AtEnd() const {
  return position_ == filled_ && (remaining_ == 0 || exhausted_);
}

bool LineReader::Refill() {
  if (remaining_ == 0 || exhausted_) return false;
  const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(remaining_, buffer_.size()));
  const std::size_t got = source_.Read(std::span<char>(buffer_.data(), wanted));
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
  // Usually the whole line is in the buffer, with no carriage return but at
  // its very end; then it is handed out where it lies, without a copy.
  if (position_ < filled_ || Refill()) {
    const TextView rest(buffer_.data() + position_, filled_ - position_);
    const std::size_t end = LineEnd(rest);
    TextView line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (end != rest.size() && line.find('\r') == TextView::npos) {
      position_ += end + 1;
      return line;
    }
  }
  return ReadLineInPieces();
}

TextView LineReader::ReadLineInPieces() {
  line_.clear();
  while (position_ < filled_ || Refill()) {
    const TextView rest(buffer_.data() + position_, filled_ - position_);
    const TextView piece = rest.substr(0, LineEnd(rest));
    AppendWithoutCarriageReturns(piece, line_);
    position_ += piece.size();
    if (piece.size() != rest.size()) {
      ++position_;  // the line feed or zero byte
      break;
    }
  }
  return line_;
}

}  // namespace quillstem
