// A whole run in memory, with the faults a disk or a terminal can throw at
// it: each ends the run the way its fault says, keeping what was written.
#include "app/conversion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/fatal_error.h"
#include "tests/support/memory_files.h"

namespace quillstem {
namespace {

// Two records: enough for both outputs to be written in several writes.
constexpr std::string_view kDeclarations =
    ".lib \"quillstem.dll\"\n"
    "dxSetValue%(handle%, value#):\"dSetValue\"\n"
    "dxGetName$(handle%):\"dGetName\"\n";

struct RunRecord {
  ConversionResult result;
  std::vector<Text> console;
  std::optional<std::string> glue;
  std::optional<std::string> module;
  std::vector<Text> opened;
};

RunRecord Convert(MemoryFiles& files, RecordedConsole& console) {
  const ConversionResult result = ConvertDeclarations(files, console);
  return {result, console.lines(), files.Output(kGlueName), files.Output(kModuleName), files.opened()};
}

RunRecord FaultFree() {
  MemoryFiles files{std::string(kDeclarations)};
  RecordedConsole console;
  return Convert(files, console);
}

struct FaultCase {
  const char* name;
  std::function<void(MemoryFiles&, RecordedConsole&)> inject;
  TextView fatalError;
  // Whether the outputs were opened before the fault struck.
  bool outputsOpened;
};

class ConversionFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(ConversionFaults, EndTheRunFatallyKeepingWhatWasWritten) {
  const RunRecord clean = FaultFree();
  ASSERT_EQ(clean.result.ending, RunEnding::kWithNotice);

  MemoryFiles files{std::string(kDeclarations), 16};
  RecordedConsole console;
  GetParam().inject(files, console);
  const RunRecord run = Convert(files, console);

  EXPECT_EQ(run.result.ending, RunEnding::kFatal);
  EXPECT_EQ(run.result.fatalError, Text(GetParam().fatalError));
  EXPECT_NE(files.firstFault(), Fault::kNone);
  if (!GetParam().outputsOpened) {
    EXPECT_TRUE(run.opened.empty()) << "an output was opened after a failed read";
    return;
  }
  // Whatever each file got is the start of what it would have held.
  ASSERT_TRUE(run.glue && run.module);
  EXPECT_EQ(*run.glue, clean.glue->substr(0, run.glue->size()));
  EXPECT_EQ(*run.module, clean.module->substr(0, run.module->size()));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ConversionFaults,
    testing::Values(
        FaultCase{"FirstReadFails", [](MemoryFiles& files, RecordedConsole&) { files.FailReadAt(0); },
                  kStreamReadError, false},
        FaultCase{"ReadFailsMidLine", [](MemoryFiles& files, RecordedConsole&) { files.FailReadAt(50); },
                  kStreamReadError, false},
        FaultCase{"GlueWriteFails", [](MemoryFiles& files, RecordedConsole&) { files.FailWritesAfter(kGlueName, 100); },
                  kStreamWriteError, true},
        FaultCase{"ModuleCloseFails", [](MemoryFiles& files, RecordedConsole&) { files.FailClose(kModuleName); },
                  kStreamWriteError, true},
        FaultCase{"OutOfMemoryWhileWritingTheModule",
                  [](MemoryFiles& files, RecordedConsole&) { files.RunOutOfMemoryAfter(kModuleName, 30); },
                  kOutOfMemory, true}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// Running out of memory ends the run like any fatal error: what was buffered
// for the other file still reaches it, whole.
TEST(ConversionOutOfMemory, FlushesTheOtherOutput) {
  const RunRecord clean = FaultFree();
  MemoryFiles files{std::string(kDeclarations)};
  RecordedConsole console;
  files.RunOutOfMemoryAfter(kModuleName, clean.module->size() - 1);
  const RunRecord run = Convert(files, console);
  EXPECT_EQ(run.result.fatalError, Text(kOutOfMemory));
  EXPECT_EQ(run.glue, clean.glue);
  EXPECT_EQ(*run.module, clean.module->substr(0, clean.module->size() - 1));
}

TEST(ConversionConsole, LineThatCannotBeShownIsAStreamError) {
  MemoryFiles files{".lib\n"};  // "No DLL line!", then the no-functions lines
  RecordedConsole console;
  console.FailFromLine(2);
  const RunRecord run = Convert(files, console);
  EXPECT_TRUE(console.failed());
  EXPECT_EQ(run.result.ending, RunEnding::kFatal);
  EXPECT_EQ(run.result.fatalError, Text(kStreamWriteError));
  EXPECT_EQ(run.console, (std::vector<Text>{"No DLL line!", ""}));
  // The preambles went out before the lines and are kept.
  EXPECT_FALSE(run.glue->empty());
  EXPECT_FALSE(run.module->empty());
}

}  // namespace
}  // namespace quillstem
