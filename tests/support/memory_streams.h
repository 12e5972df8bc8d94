// In-memory ends for the line reader and writer: what the tests and the fuzzer
// give the core in place of files.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/line_reader.h"
#include "text/line_writer.h"

namespace quillstem {

class MemorySource : public ByteSource {
 public:
  // `chunk` caps every read, so that lines can be made to cross refills.
  explicit MemorySource(std::string_view bytes, std::size_t chunk = SIZE_MAX) : bytes_(bytes), chunk_(chunk) {}

  std::size_t Read(std::span<char> buffer) override {
    const std::size_t count = std::min({buffer.size(), chunk_, bytes_.size() - given_});
    std::copy_n(bytes_.data() + given_, count, buffer.data());
    given_ += count;
    return count;
  }

  std::size_t given() const { return given_; }
  std::size_t chunk() const { return chunk_; }

 private:
  std::string bytes_;
  std::size_t chunk_;
  std::size_t given_ = 0;
};

class MemorySink : public ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    bytes_.append(bytes);
    return true;
  }

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace quillstem
