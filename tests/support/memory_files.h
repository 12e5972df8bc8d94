// The run's files and console in memory: what the tests and the fuzzer give
// ConvertDeclarations in place of a disk and a terminal.
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/conversion.h"
#include "base/fatal_error.h"
#include "tests/support/memory_streams.h"

namespace quillstem {

// The faults a disk or a terminal can throw at a run, and which of them
// struck first: a run must end the way that first fault says.
enum class Fault { kNone, kRead, kWrite, kClose, kNoMemory, kConsole };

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
  // A read that would hand over the byte at `offset` fails, as a disk
  // error does: the reading throws the program's read error.
  void FailReadAt(std::uint64_t offset) { readFailsAt_ = offset; }
  // The named output takes `bytes` bytes, then refuses every write.
  void FailWritesAfter(TextView name, std::size_t bytes) { sinkFaults_[Text(name)] = {bytes, Fault::kWrite}; }
  // The same, but the write runs out of memory instead.
  void RunOutOfMemoryAfter(TextView name, std::size_t bytes) { sinkFaults_[Text(name)] = {bytes, Fault::kNoMemory}; }
  // The named output takes every byte but fails to close.
  void FailClose(TextView name) { closeFails_.emplace(name); }

  // The first fault that struck, of those asked for above.
  Fault firstFault() const { return *firstFault_; }

  std::unique_ptr<DeclarationsSource> OpenDeclarations() override {
    if (!declarations_) return nullptr;
    return std::make_unique<Source>(*declarations_, chunk_, recordedSize_, readFailsAt_, firstFault_);
  }

  std::unique_ptr<OutputSink> OpenOutput(TextView name) override {
    opened_.emplace_back(name);
    if (refused_.contains(Text(name))) return nullptr;
    outputs_[Text(name)].clear();
    const auto fault = sinkFaults_.find(Text(name));
    return std::make_unique<Sink>(outputs_[Text(name)], fault == sinkFaults_.end() ? SinkFault{} : fault->second,
                                  closeFails_.contains(Text(name)), firstFault_);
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
  struct SinkFault {
    std::size_t after = SIZE_MAX;
    Fault fault = Fault::kNone;
  };

  // Shared by the files of one run; the first fault to strike is kept. One
  // that strikes while the run unwinds from another error (the writers hand
  // over their rest on the way out) is not what ended it.
  using FaultRecord = std::shared_ptr<Fault>;
  static void Strike(Fault& record, Fault fault) {
    if (record == Fault::kNone && std::uncaught_exceptions() == 0) record = fault;
  }

  class Source final : public DeclarationsSource {
   public:
    Source(std::string_view bytes, std::size_t chunk, std::uint64_t size, std::optional<std::uint64_t> failsAt,
           FaultRecord fault)
        : bytes_(bytes, chunk), size_(size), failsAt_(failsAt), fault_(std::move(fault)) {}
    std::uint64_t size() const override { return size_; }
    std::size_t Read(std::span<char> buffer) override {
      if (failsAt_ && !buffer.empty() && bytes_.given() + std::min(buffer.size(), chunk()) > *failsAt_) {
        Strike(*fault_, Fault::kRead);
        throw FatalError(kStreamReadError);
      }
      return bytes_.Read(buffer);
    }

   private:
    std::size_t chunk() const { return bytes_.chunk(); }

    MemorySource bytes_;
    std::uint64_t size_;
    std::optional<std::uint64_t> failsAt_;
    FaultRecord fault_;
  };

  class Sink final : public OutputSink {
   public:
    Sink(std::string& bytes, SinkFault fault, bool closeFails, FaultRecord record)
        : bytes_(bytes), fault_(fault), closeFails_(closeFails), record_(std::move(record)) {}
    bool Write(std::string_view bytes) override {
      const std::size_t room = fault_.after - std::min(fault_.after, bytes_.size());
      if (bytes.size() <= room) {
        bytes_.append(bytes);
        return true;
      }
      // What fits still lands, as on a disk that fills up.
      bytes_.append(bytes.substr(0, room));
      Strike(*record_, fault_.fault);
      // Once only, and never while unwinding: the writer hands its rest over
      // from its destructor then, where nothing may be thrown (and where the
      // program allocates nothing).
      if (fault_.fault == Fault::kNoMemory && !struck_ && std::uncaught_exceptions() == 0) {
        struck_ = true;
        throw std::bad_alloc();
      }
      return false;
    }
    bool Close() override {
      if (!closeFails_) return true;
      Strike(*record_, Fault::kClose);
      return false;
    }

   private:
    std::string& bytes_;
    SinkFault fault_;
    bool closeFails_;
    FaultRecord record_;
    bool struck_ = false;
  };

  std::optional<std::string> declarations_;
  std::size_t chunk_ = SIZE_MAX;
  std::uint64_t recordedSize_ = 0;
  std::set<Text, std::less<>> refused_;
  std::optional<std::uint64_t> readFailsAt_;
  std::map<Text, SinkFault, std::less<>> sinkFaults_;
  std::set<Text, std::less<>> closeFails_;
  FaultRecord firstFault_ = std::make_shared<Fault>(Fault::kNone);
  std::map<Text, std::string, std::less<>> outputs_;
  std::vector<Text> opened_;
};

// Keeps every console line, in order.
class RecordedConsole : public ConsoleLines {
 public:
  // From the line with this index on (0 is the first), a line cannot be
  // shown, as on a full disk or a closed pipe.
  void FailFromLine(std::size_t index) { failsFrom_ = index; }
  bool failed() const { return failed_; }

  void SayLine(TextView line) override {
    if (lines_.size() >= failsFrom_) {
      failed_ = true;
      throw FatalError(kStreamWriteError);
    }
    lines_.emplace_back(line);
  }
  const std::vector<Text>& lines() const { return lines_; }

 private:
  std::vector<Text> lines_;
  std::size_t failsFrom_ = SIZE_MAX;
  bool failed_ = false;
};

}  // namespace quillstem
