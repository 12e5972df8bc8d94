#include "app/driver.h"

#include <cstdlib>

#include "app/console.h"
#include "app/conversion.h"
#include "app/files.h"
#include "platform/platform.h"

namespace quillstem {

void RunConversion() {
  platform::GuardStandardStreams();
  platform::EnterExecutableFolder();

  FilesInWorkingFolder files;
  StandardOutputLines console;
  const ConversionResult result = ConvertDeclarations(files, console);
  switch (result.ending) {
    case RunEnding::kFatal:
      EndWithFatalError(*result.fatalError);
    case RunEnding::kWithNotice:
      platform::ShowCompletionNotice("Monkey conversion done!");
      break;
    case RunEnding::kQuietly:
      break;
  }
  std::exit(0);
}

}  // namespace quillstem
