#include "app/console.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/fatal_error.h"

namespace quillstem {

void StandardOutputLines::SayLine(TextView line) {
  const std::string bytes = ToUtf8(line) + "\r\n";
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  if (std::fflush(stdout) != 0 || !written) throw FatalError(kStreamWriteError);
}

void EndWithFatalError(TextView message) {
  // One byte per code, with no UTF-8 step: unlike console lines.
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fflush(stderr);
  std::exit(-1);
}

}  // namespace quillstem
