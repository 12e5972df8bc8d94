#include "app/driver.h"

#include <cstdlib>
#include <memory_resource>
#include <new>

#include "app/console.h"
#include "app/conversion.h"
#include "app/files.h"
#include "base/fatal_error.h"
#include "platform/platform.h"

namespace quillstem {

namespace {

[[noreturn]] void Run() {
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

}  // namespace

void RunConversion() {
  // Memory can run out anywhere, from finding the folder to the notice, and
  // an exception that left main would end the process with an abort. The
  // conversion itself has closed its files by the time it gets here; the
  // steps before it have opened none, and the ones after it have closed
  // them all. The message needs no memory: printing it takes none.
  try {
    Run();
  } catch (const std::bad_alloc&) {
    EndWithFatalError(kOutOfMemory);
  }
}

}  // namespace quillstem
