// The program's two console channels.
#pragma once

#include "app/conversion.h"
#include "text/text.h"

namespace quillstem {

// Each line on standard output: UTF-8, CR LF, flushed. Throws
// FatalError("Error writing to stream") when a byte cannot be written.
class StandardOutputLines : public ConsoleLines {
 public:
  void SayLine(TextView line) override;
};

// The fatal-error text on standard error: one byte per character, no line
// end. Then the process ends with status -1.
[[noreturn]] void EndWithFatalError(TextView message);

}  // namespace quillstem
