#include "app/driver.h"

#include <cstdlib>
#include <memory_resource>

#include "app/console.h"
#include "app/conversion.h"
#include "app/files.h"
#include "base/fatal_error.h"
#include "platform/platform.h"

namespace quillstem {

void RunConversion() {
  platform::RefuseWritesWithoutSignals();
  platform::GuardStandardStreams();
  const bool hasStandardOutput = platform::HasStandardOutput();
  // Anywhere else, the files by those names are not this program's: reading
  // or writing them would convert the wrong declarations over another
  // folder's outputs.
  if (!platform::EnterExecutableFolder()) EndWithFatalError(kFolderError);
  std::pmr::set_default_resource(&platform::LongLivedMemory());

  FilesInWorkingFolder files;
  StandardOutputLines standardOutput;
  CollectedLines collected;
  ConsoleLines& console = hasStandardOutput ? static_cast<ConsoleLines&>(standardOutput) : collected;
  const ConversionResult result = ConvertDeclarations(files, console);
  if (result.ending == RunEnding::kFatal) EndWithFatalError(*result.fatalError);
  // Lines with nowhere else to go: shown before the notice, which ends the run.
  if (!collected.lines().empty()) platform::ShowConsoleLines(collected.lines());
  if (result.ending == RunEnding::kWithNotice) platform::ShowCompletionNotice("Monkey conversion done!");
  std::exit(0);
}

}  // namespace quillstem
