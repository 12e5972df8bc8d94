// The program's two console channels.
#pragma once

#include <span>
#include <vector>

#include "app/conversion.h"
#include "text/text.h"

namespace quillstem {

// Each line on standard output: UTF-8, CR LF, flushed. Throws
// FatalError("Error writing to stream") when a byte cannot be written.
class StandardOutputLines : public ConsoleLines {
 public:
  void SayLine(TextView line) override;
};

// Each line kept, in order, for a launch that supplied no standard output:
// the driver shows them all once the run is over. Never fails, so the run
// goes on exactly as it would with a console.
class CollectedLines : public ConsoleLines {
 public:
  void SayLine(TextView line) override { lines_.emplace_back(line); }
  std::span<const Text> lines() const { return lines_; }

 private:
  std::vector<Text> lines_;
};

// The fatal-error text on standard error: one byte per character, no line
// end. Then the process ends with status -1.
[[noreturn]] void EndWithFatalError(TextView message);

}  // namespace quillstem
