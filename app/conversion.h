// One whole run of the converter, in memory: what it reads, what it writes
// and what it tells the user all pass through the interfaces below, so the
// program, the tests and the fuzzer run exactly the same conversion.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "text/line_reader.h"
#include "text/line_writer.h"
#include "text/text.h"

namespace quillstem {

inline constexpr TextView kDeclarationsName = "quillstem.decls";
inline constexpr TextView kGlueName = "quillstemlib.cpp";
inline constexpr TextView kModuleName = "quillstem.monkey";

// What the console says when no function line was accepted (the file is
// missing, or holds none).
inline constexpr TextView kNoFunctionLines[] = {
    "",
    "Gah, failed! Probably not in same folder as quillstem.decls...",
    "Go back to the top and READ this time!",
};

// The declarations file, open for reading.
class DeclarationsSource : public ByteSource {
 public:
  // The size the file had when it was opened: reading stops there.
  virtual std::uint64_t size() const = 0;
};

// An output file, open for writing: its bytes go over the file's old ones
// from its start, and Close cuts the file where they end.
class OutputSink : public ByteSink {
 public:
  // True when every byte reached the file and it closed cleanly.
  virtual bool Close() = 0;
};

// Where the run's files come from, as protobuf's generators get theirs from a
// GeneratorContext: the run never names a path or touches a disk itself.
class ConversionFiles {
 public:
  virtual ~ConversionFiles() = default;
  // Nothing when there is no declarations file to read; throws FatalError
  // when one is there but cannot be opened.
  virtual std::unique_ptr<DeclarationsSource> OpenDeclarations() = 0;
  // Creates the named output, or opens it to be written over; nothing when
  // that fails.
  virtual std::unique_ptr<OutputSink> OpenOutput(TextView name) = 0;
  // Both throw std::bad_alloc when memory runs out while the file is opened:
  // that is neither a missing file nor one that refused.
};

// Console lines go out the moment the run says them, not at its end: a line
// that cannot be written is a fatal error, and whether the outputs were
// opened by then is what the user finds on disk.
class ConsoleLines {
 public:
  virtual ~ConsoleLines() = default;
  // Throws FatalError when the line cannot be shown.
  virtual void SayLine(TextView line) = 0;
};

enum class RunEnding {
  kWithNotice,  // records written, or an output failed to open
  kQuietly,     // no function line was accepted
  kFatal,       // `fatalError` says why
};

struct ConversionResult {
  RunEnding ending = RunEnding::kWithNotice;
  std::optional<Text> fatalError;
};

// Reads the declarations, then opens and writes both outputs, saying on the
// console what the user must be told. Returns how the process is to end; a
// fatal error, running out of memory included, leaves every file closed,
// holding what was written before it.
ConversionResult ConvertDeclarations(ConversionFiles& files, ConsoleLines& console);

}  // namespace quillstem
