#include "app/console.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/piecewise_write.h"
#include "base/fatal_error.h"

namespace quillstem {

void StandardOutputLines::SayLine(TextView line) {
  const std::string bytes = ToUtf8(line) + "\r\n";
  const bool written = WriteInPieces(stdout, bytes);
  if (std::fflush(stdout) != 0 || !written) throw FatalError(kStreamWriteError);
}

void EndWithFatalError(TextView message) {
  // One byte per code, with no UTF-8 step: unlike console lines.
  WriteInPieces(stderr, message);
  std::fflush(stderr);
  std::exit(-1);
}

}  // namespace quillstem
