// The declarations file and the two output files, as C streams.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include "text/line_reader.h"
#include "text/line_writer.h"

namespace quillstem {

struct StreamCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

class InputFile : public ByteSource {
 public:
  // Nothing when the file cannot be opened or is not a regular file.
  static std::optional<InputFile> Open(const char* name);

  std::uint64_t size() const { return size_; }
  std::size_t Read(std::span<char> buffer) override;

 private:
  InputFile(Stream stream, std::uint64_t size) : stream_(std::move(stream)), size_(size) {}

  Stream stream_;
  std::uint64_t size_;
};

class OutputFile : public ByteSink {
 public:
  // Creates the file or empties it; nothing when that fails.
  static std::optional<OutputFile> Open(const char* name);

  bool Write(std::string_view bytes) override;
  // True when everything written reached the file and it closed cleanly.
  bool Close();

 private:
  explicit OutputFile(Stream stream) : stream_(std::move(stream)) {}

  Stream stream_;
};

}  // namespace quillstem
