#include "text/line_reader.h"

#include <algorithm>

namespace quillstem {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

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

Text LineReader::ReadLine() {
  Text line;
  while (position_ < filled_ || Refill()) {
    const char* const begin = buffer_.data() + position_;
    const char* const end = buffer_.data() + filled_;
    const char* const stop = std::find_if(begin, end, [](char byte) { return byte == '\n' || byte == '\0'; });
    const std::size_t kept = line.size();
    line.resize(kept + static_cast<std::size_t>(stop - begin));
    char16_t* out = line.data() + kept;
    for (const char* byte = begin; byte != stop; ++byte) {
      *out = static_cast<unsigned char>(*byte);
      out += *byte != '\r';  // carriage returns are dropped wherever they stand
    }
    line.resize(static_cast<std::size_t>(out - line.data()));
    position_ = static_cast<std::size_t>(stop - buffer_.data());
    if (stop != end) {
      ++position_;
      break;
    }
  }
  return line;
}

}  // namespace quillstem
