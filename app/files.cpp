#include "app/files.h"

#include <cstdint>
#include <optional>

#include "platform/platform.h"

namespace quillstem {

namespace {

struct StreamCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

class InputFile final : public DeclarationsSource {
 public:
  InputFile(Stream stream, std::uint64_t size) : stream_(std::move(stream)), size_(size) {}

  std::uint64_t size() const override { return size_; }
  std::size_t Read(std::span<char> buffer) override {
    return std::fread(buffer.data(), 1, buffer.size(), stream_.get());
  }

 private:
  Stream stream_;
  std::uint64_t size_;
};

class OutputFile final : public OutputSink {
 public:
  explicit OutputFile(Stream stream) : stream_(std::move(stream)) {}

  bool Write(std::string_view bytes) override {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) == bytes.size();
  }
  bool Close() override {
    if (!stream_) return true;
    return std::fclose(stream_.release()) == 0;
  }

 private:
  Stream stream_;
};

}  // namespace

std::unique_ptr<DeclarationsSource> FilesInWorkingFolder::OpenDeclarations() {
  Stream stream(std::fopen(Text(kDeclarationsName).c_str(), "rb"));
  if (!stream) return nullptr;
  const std::optional<std::uint64_t> size = platform::RegularFileSize(stream.get());
  if (!size) return nullptr;
  return std::make_unique<InputFile>(std::move(stream), *size);
}

std::unique_ptr<OutputSink> FilesInWorkingFolder::OpenOutput(TextView name) {
  Stream stream(std::fopen(Text(name).c_str(), "wb"));
  if (!stream) return nullptr;
  // The line writer already gathers large blocks; a second buffer would only
  // copy them once more.
  std::setvbuf(stream.get(), nullptr, _IONBF, 0);
  return std::make_unique<OutputFile>(std::move(stream));
}

}  // namespace quillstem
