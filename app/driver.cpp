#include "app/driver.h"

#include <cstdlib>
#include <memory_resource>
#include <optional>

#include "app/console.h"
#include "app/conversion.h"
#include "app/files.h"
#include "decls/reader.h"
#include "platform/platform.h"
#include "text/fatal_error.h"

namespace quillstem {

namespace {

constexpr char kDeclarationsName[] = "quillstem.decls";
constexpr char kGlueName[] = "quillstemlib.cpp";
constexpr char kBindingName[] = "quillstem.monkey";

constexpr TextView kNoFunctionLines[] = {
    "",
    "Gah, failed! Probably not in same folder as quillstem.decls...",
    "Go back to the top and READ this time!",
};

enum class Ending { kWithNotice, kQuietly };

// A declarations file that cannot be opened is no error of its own: the run
// goes on with no list and ends on the "no functions" lines.
void ReadDeclarationsNextToUs(std::optional<FunctionList>& list) {
  std::optional<InputFile> file = InputFile::Open(kDeclarationsName);
  if (!file) return;
  LineReader reader(*file, file->size());
  for (const Text& line : ReadDeclarations(reader, list)) SayLine(line);
}

void FinishOutput(LineWriter& writer, OutputFile& file) {
  writer.Flush();
  if (!file.Close()) throw FatalError(kStreamWriteError);
}

Ending WriteOutputs(OutputFile& glueFile, OutputFile& bindingFile, const std::optional<FunctionList>& list) {
  LineWriter glue(glueFile);
  LineWriter binding(bindingFile);
  const WriteOutcome outcome = WriteBindings(glue, binding, list);
  if (outcome == WriteOutcome::kNoFunctions) {
    for (TextView line : kNoFunctionLines) SayLine(line);
  }
  FinishOutput(glue, glueFile);
  FinishOutput(binding, bindingFile);
  return outcome == WriteOutcome::kWritten ? Ending::kWithNotice : Ending::kQuietly;
}

Ending Convert(std::optional<FunctionList>& list) {
  ReadDeclarationsNextToUs(list);
  std::optional<OutputFile> glueFile = OutputFile::Open(kGlueName);
  std::optional<OutputFile> bindingFile = OutputFile::Open(kBindingName);
  if (glueFile && bindingFile) return WriteOutputs(*glueFile, *bindingFile, list);
  // The file that did open stays empty.
  if (!glueFile) SayLine("Failed to write to C++ file!");
  if (!bindingFile) SayLine("Failed to write to Monkey file!");
  return Ending::kWithNotice;
}

}  // namespace

void RunConversion() {
  platform::GuardStandardStreams();
  platform::EnterExecutableFolder();
  std::pmr::set_default_resource(&platform::LongLivedMemory());
  // The records live until the process ends, and std::exit does not take
  // them apart one by one: a million records are released with the process.
  std::optional<FunctionList> list;
  try {
    if (Convert(list) == Ending::kWithNotice) platform::ShowCompletionNotice("Monkey conversion done!");
  } catch (const FatalError& error) {
    // By now every file was closed on the way out, keeping what was written.
    EndWithFatalError(error.message());
  }
  std::exit(0);
}

}  // namespace quillstem
