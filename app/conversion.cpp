#include "app/conversion.h"

#include <new>

#include "base/fatal_error.h"
#include "bindings/glue_and_module.h"
#include "decls/reader.h"

namespace quillstem {

namespace {

// A missing declarations file is no error of its own: the run goes on with
// an empty list and ends on the "no functions" lines. One that is there but cannot
// be opened throws, before any output is opened. The file is closed again
// before any output is opened.
void ReadDeclarationsFile(ConversionFiles& files, ConsoleLines& console, FunctionList& list) {
  const std::unique_ptr<DeclarationsSource> file = files.OpenDeclarations();
  if (!file) return;
  LineReader reader(*file, file->size());
  for (const Text& line : ReadDeclarations(reader, list)) console.SayLine(line);
}

void FinishOutput(LineWriter& writer, OutputSink& file) {
  writer.Flush();
  if (!file.Close()) throw FatalError(kStreamWriteError);
}

RunEnding WriteOutputs(OutputSink& glueFile, OutputSink& moduleFile, ConsoleLines& console, const FunctionList& list) {
  LineWriter glue(glueFile);
  LineWriter module(moduleFile);
  const WriteOutcome outcome = WriteGlueAndModule(glue, module, list);
  if (outcome == WriteOutcome::kNoFunctions) {
    for (TextView line : kNoFunctionLines) console.SayLine(line);
  }
  FinishOutput(glue, glueFile);
  FinishOutput(module, moduleFile);
  return outcome == WriteOutcome::kWritten ? RunEnding::kWithNotice : RunEnding::kQuietly;
}

RunEnding Convert(ConversionFiles& files, ConsoleLines& console, FunctionList& list) {
  ReadDeclarationsFile(files, console, list);
  const std::unique_ptr<OutputSink> glueFile = files.OpenOutput(kGlueName);
  const std::unique_ptr<OutputSink> moduleFile = files.OpenOutput(kModuleName);
  if (glueFile && moduleFile) return WriteOutputs(*glueFile, *moduleFile, console, list);
  // The file that did open stays empty.
  if (!glueFile) console.SayLine("Failed to write to C++ file!");
  if (!moduleFile) console.SayLine("Failed to write to Monkey file!");
  return RunEnding::kWithNotice;
}

}  // namespace

ConversionResult ConvertDeclarations(ConversionFiles& files, ConsoleLines& console) {
  FunctionList list;
  try {
    return {Convert(files, console, list), std::nullopt};
  } catch (const FatalError& error) {
    // Unwinding closed every file on the way out, keeping what was written.
    return {RunEnding::kFatal, error.message()};
  } catch (const std::bad_alloc&) {
    // The same ending as any fatal error: files closed with what they got,
    // a message the user can read, no notice. The text fits a Text without
    // asking for memory.
    return {RunEnding::kFatal, Text(kOutOfMemory)};
  }
}

}  // namespace quillstem
