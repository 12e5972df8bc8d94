// The run's files and console in memory: what the tests and the fuzzer give
// ConvertDeclarations in place of a disk and a terminal.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/conversion.h"
#include "tests/support/memory_streams.h"

namespace quillstem {

class MemoryFiles : public ConversionFiles {
 public:
  // No declarations file at all.
  MemoryFiles() = default;
  // `chunk` caps every read; `recordedSize` is what the file claims to hold
  // (its real size by default), as when it was shortened after opening.
  explicit MemoryFiles(std::string declarations, std::size_t chunk = SIZE_MAX,
                       std::optional<std::uint64_t> recordedSize = std::nullopt)
      : declarations_(std::move(declarations)),
        chunk_(chunk),
        recordedSize_(recordedSize.value_or(declarations_->size())) {}

  // The named output will fail to open.
  void RefuseOutput(TextView name) { refused_.emplace(name); }

  std::unique_ptr<DeclarationsSource> OpenDeclarations() override {
    if (!declarations_) return nullptr;
    return std::make_unique<Source>(*declarations_, chunk_, recordedSize_);
  }

  std::unique_ptr<OutputSink> OpenOutput(TextView name) override {
    opened_.emplace_back(name);
    if (refused_.contains(Text(name))) return nullptr;
    outputs_[Text(name)].clear();
    return std::make_unique<Sink>(outputs_[Text(name)]);
  }

  // What an output holds, or nothing when it was never opened.
  std::optional<std::string> Output(TextView name) const {
    const auto found = outputs_.find(Text(name));
    if (found == outputs_.end()) return std::nullopt;
    return found->second;
  }
  // The outputs in the order the run asked for them.
  const std::vector<Text>& opened() const { return opened_; }

 private:
  class Source final : public DeclarationsSource {
   public:
    Source(std::string_view bytes, std::size_t chunk, std::uint64_t size) : bytes_(bytes, chunk), size_(size) {}
    std::uint64_t size() const override { return size_; }
    std::size_t Read(std::span<char> buffer) override { return bytes_.Read(buffer); }

   private:
    MemorySource bytes_;
    std::uint64_t size_;
  };

  class Sink final : public OutputSink {
   public:
    explicit Sink(std::string& bytes) : bytes_(bytes) {}
    bool Write(std::string_view bytes) override {
      bytes_.append(bytes);
      return true;
    }
    bool Close() override { return true; }

   private:
    std::string& bytes_;
  };

  std::optional<std::string> declarations_;
  std::size_t chunk_ = SIZE_MAX;
  std::uint64_t recordedSize_ = 0;
  std::set<Text, std::less<>> refused_;
  std::map<Text, std::string, std::less<>> outputs_;
  std::vector<Text> opened_;
};

// Keeps every console line, in order.
class RecordedConsole : public ConsoleLines {
 public:
  void SayLine(TextView line) override { lines_.emplace_back(line); }
  const std::vector<Text>& lines() const { return lines_; }

 private:
  std::vector<Text> lines_;
};

}  // namespace quillstem
