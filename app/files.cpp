#include "app/files.h"

#include "platform/platform.h"

namespace quillstem {

std::optional<InputFile> InputFile::Open(const char* name) {
  Stream stream(std::fopen(name, "rb"));
  if (!stream) return std::nullopt;
  const std::optional<std::uint64_t> size = platform::RegularFileSize(stream.get());
  if (!size) return std::nullopt;
  return InputFile(std::move(stream), *size);
}

std::size_t InputFile::Read(std::span<char> buffer) {
  return std::fread(buffer.data(), 1, buffer.size(), stream_.get());
}

std::optional<OutputFile> OutputFile::Open(const char* name) {
  Stream stream(std::fopen(name, "wb"));
  if (!stream) return std::nullopt;
  // The line writer already gathers large blocks; a second buffer would only
  // copy them once more.
  std::setvbuf(stream.get(), nullptr, _IONBF, 0);
  return OutputFile(std::move(stream));
}

bool OutputFile::Write(std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) == bytes.size();
}

bool OutputFile::Close() {
  if (!stream_) return true;
  return std::fclose(stream_.release()) == 0;
}

}  // namespace quillstem
