#include "app/files.h"

#include <cstdint>
#include <optional>

#include "base/fatal_error.h"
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
  // A short read at the file's end is no error: the file may have been
  // shortened since it was opened, and reading simply ends there. A failed
  // read must not pass for that end, or a part of the declarations would be
  // converted as if it were all of them.
  std::size_t Read(std::span<char> buffer) override {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), stream_.get());
    if (got < buffer.size() && std::ferror(stream_.get())) throw FatalError(kStreamReadError);
    return got;
  }

 private:
  Stream stream_;
  std::uint64_t size_;
};

// Written over from its start: closed, it ends where the new bytes end.
class OutputFile final : public OutputSink {
 public:
  OutputFile(Stream stream, bool writtenOver) : stream_(std::move(stream)), writtenOver_(writtenOver) {}
  // Closed by unwinding (a fatal error, an output that failed to open), the
  // file keeps only what this run wrote, as after an ordinary close: none of
  // the earlier run's bytes may pass for part of this one's.
  ~OutputFile() override { Close(); }

  bool Write(std::string_view bytes) override {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) == bytes.size();
  }
  bool Close() override {
    if (!stream_) return true;
    const bool cut = !writtenOver_ || platform::CutAtWrittenEnd(stream_.get());
    const bool closed = std::fclose(stream_.release()) == 0;
    return cut && closed;
  }

 private:
  Stream stream_;
  bool writtenOver_;
};

}  // namespace

std::unique_ptr<DeclarationsSource> FilesInWorkingFolder::OpenDeclarations() {
  platform::ReadOpening opening = platform::OpenRegularFileForReading(kDeclarationsName);
  if (!opening.file) {
    // A file that is there but refused is not a missing one: taken for
    // missing, the run would write the outputs over with their opening
    // parts alone, and the earlier run's outputs would be lost.
    if (opening.failure == platform::ReadFailure::kRefused) throw FatalError(kStreamReadError);
    return nullptr;
  }
  const platform::ReadableFile& file = *opening.file;
  // Held first: memory running out from here on still closes the file.
  Stream stream(file.stream);
  if (file.identity) taken_.push_back(*file.identity);
  return std::make_unique<InputFile>(std::move(stream), file.size);
}

std::unique_ptr<OutputSink> FilesInWorkingFolder::OpenOutput(TextView name) {
  std::optional<platform::WritableFile> file = platform::OpenOutputExclusively(name, taken_);
  if (!file) return nullptr;
  // Held first: memory running out from here on closes the file as it was
  // found, before a byte of it is written or cut.
  Stream stream(file->stream);
  if (file->identity) taken_.push_back(*file->identity);
  // The line writer already gathers large blocks; a second buffer would only
  // copy them once more.
  std::setvbuf(stream.get(), nullptr, _IONBF, 0);
  return std::make_unique<OutputFile>(std::move(stream), file->writtenOver);
}

}  // namespace quillstem
