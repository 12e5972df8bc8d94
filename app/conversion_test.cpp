// The whole run in memory: the paths where a file is missing or refused,
// which the end-to-end tests can only reach through the file system, and the
// faults a disk or a terminal can throw at it: each ends the run the way its
// fault says, keeping what was written.
#include "app/conversion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory_resource>
#include <string>

#include "base/fatal_error.h"
#include "tests/support/memory_files.h"

namespace quillstem {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view kOneRecord = ".lib \"quillstem.dll\"\ndxSetValue%(handle%, value#):\"dSetValue\"\n";

struct Converted {
  explicit Converted(MemoryFiles& files) : result(ConvertDeclarations(files, console)) {}

  RecordedConsole console;
  ConversionResult result;
};

TEST(ConvertDeclarationsTest, OneRecordWritesBothFilesAndEndsWithTheNotice) {
  MemoryFiles files{std::string(kOneRecord)};
  const Converted run(files);
  EXPECT_EQ(run.result.ending, RunEnding::kWithNotice);
  EXPECT_FALSE(run.result.fatalError);
  EXPECT_THAT(run.console.lines(), ElementsAre());
  EXPECT_THAT(files.opened(), ElementsAre(kGlueName, kModuleName));
  EXPECT_THAT(*files.Output(kGlueName), HasSubstr("LPDSETVALUE dxSetValue;\r\n"));
  EXPECT_THAT(*files.Output(kModuleName), HasSubstr("\tFunction dxSetValue:Int (handle:Int, value:Float)\r\n"));
}

TEST(ConvertDeclarationsTest, NoDeclarationsFileLeavesThePreamblesAndEndsQuietly) {
  MemoryFiles files;
  const Converted run(files);
  EXPECT_EQ(run.result.ending, RunEnding::kQuietly);
  EXPECT_THAT(run.console.lines(),
              ElementsAre("", StartsWith("Gah, failed!"), "Go back to the top and READ this time!"));
  EXPECT_THAT(*files.Output(kGlueName), testing::EndsWith("HINSTANCE QS_DLL;\r\n\r\n"));
  EXPECT_THAT(*files.Output(kModuleName), testing::EndsWith("\t' Quillstem functions...\r\n\r\n"));
}

// The output that did open is left empty, and the run still ends with the
// notice: the user is told which file is missing.
TEST(ConvertDeclarationsTest, RefusedOutputsAreReportedInOrderAndTheOtherStaysEmpty) {
  struct Case {
    std::vector<TextView> refused;
    std::vector<Text> console;
  };
  const Case cases[] = {
      {{kGlueName}, {"Failed to write to C++ file!"}},
      {{kModuleName}, {"Failed to write to Monkey file!"}},
      {{kModuleName, kGlueName}, {"Failed to write to C++ file!", "Failed to write to Monkey file!"}},
  };
  for (const Case& c : cases) {
    MemoryFiles files{std::string(kOneRecord)};
    for (TextView name : c.refused) files.RefuseOutput(name);
    const Converted run(files);
    EXPECT_EQ(run.result.ending, RunEnding::kWithNotice);
    EXPECT_EQ(run.console.lines(), c.console);
    for (TextView name : {kGlueName, kModuleName}) {
      const bool refused = std::find(c.refused.begin(), c.refused.end(), name) != c.refused.end();
      EXPECT_EQ(files.Output(name), refused ? std::nullopt : std::optional<std::string>("")) << name;
    }
  }
}

// A console that cannot take a line, as standard output on a full disk.
class RefusingConsole : public ConsoleLines {
 public:
  void SayLine(TextView) override { throw FatalError(kStreamWriteError); }
};

// The stop's lines are said while reading, before any output is opened: when
// they cannot be shown, files of an earlier run stay as they were.
TEST(ConvertDeclarationsTest, ReadingStopThatCannotBeSaidOpensNoOutput) {
  MemoryFiles files{".lib\ndxNeverRead%(a%):\"x\"\n"};
  RefusingConsole console;
  const ConversionResult result = ConvertDeclarations(files, console);
  EXPECT_EQ(result.ending, RunEnding::kFatal);
  EXPECT_EQ(result.fatalError, kStreamWriteError);
  EXPECT_THAT(files.opened(), ElementsAre());
}

// A fatal error while reading comes before any output is opened, so files of
// an earlier run stay as they were.
TEST(ConvertDeclarationsTest, ParserFatalErrorOpensNoOutput) {
  MemoryFiles files{"dxBad%:\"x\"\n"};
  const Converted run(files);
  EXPECT_EQ(run.result.ending, RunEnding::kFatal);
  EXPECT_EQ(run.result.fatalError, "Missing brackets in dxBad:Int!");
  EXPECT_THAT(files.opened(), ElementsAre());
}

TEST(ConvertDeclarationsTest, TypeFatalErrorKeepsWhatWasWrittenBeforeTheRecord) {
  MemoryFiles files{"dxGood%(a%):\"g\"\ndxBad%#():\"b\"\n"};
  const Converted run(files);
  EXPECT_EQ(run.result.fatalError, "Unimplemented type: Int:Float");
  EXPECT_THAT(*files.Output(kGlueName), testing::EndsWith("BBDECL typedef int (__stdcall *LPDGOOD)( int a );\r\n"));
  EXPECT_THAT(*files.Output(kModuleName), testing::EndsWith("\tFunction dxGood:Int (a:Int)\r\n"));
}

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
    testing::Values(FaultCase{"FirstReadFails", [](MemoryFiles& files, RecordedConsole&) { files.FailReadAt(0); },
                              kStreamReadError, false},
                    FaultCase{"ReadFailsMidLine", [](MemoryFiles& files, RecordedConsole&) { files.FailReadAt(50); },
                              kStreamReadError, false},
                    FaultCase{"GlueWriteFails",
                              [](MemoryFiles& files, RecordedConsole&) { files.FailWritesAfter(kGlueName, 100); },
                              kStreamWriteError, true},
                    FaultCase{"ModuleCloseFails",
                              [](MemoryFiles& files, RecordedConsole&) { files.FailClose(kModuleName); },
                              kStreamWriteError, true},
                    FaultCase{"OutOfMemoryWhileWritingTheModule",
                              [](MemoryFiles& files, RecordedConsole&) { files.RunOutOfMemoryAfter(kModuleName, 30); },
                              kOutOfMemory, true}),
    [](const testing::TestParamInfo<FaultCase>& param) { return param.param.name; });

// Hands every request on to the heap, noting the largest block asked for.
class LargestBlock final : public std::pmr::memory_resource {
 public:
  std::size_t largest() const { return largest_; }

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    largest_ = std::max(largest_, bytes);
    return std::pmr::new_delete_resource()->allocate(bytes, alignment);
  }
  void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
    std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
  }
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  std::size_t largest_ = 0;
};

// The blocks meant for large files (megabytes each) cost a file of ordinary
// size a mapping and an unmapping of its own, and under AddressSanitizer
// (the fuzzer) a poisoning of every byte as well: such a file takes none.
TEST(ConversionMemory, AFileOfOrdinarySizeTakesNoBlockMeantForLargeFiles) {
  std::string declarations = ".lib \"quillstem.dll\"\r\n";
  for (int i = 0; i < 400; ++i) {
    declarations += "dxSetValue" + std::to_string(i) + "%(handle%, value#, name$):\"dSetValue\"\r\n";
  }
  LargestBlock memory;
  std::pmr::memory_resource* const usual = std::pmr::set_default_resource(&memory);
  MemoryFiles files{declarations};
  const Converted run(files);
  std::pmr::set_default_resource(usual);
  EXPECT_EQ(run.result.ending, RunEnding::kWithNotice);
  EXPECT_TRUE(
      files.Output(kModuleName)
          ->ends_with("\tFunction dxSetValue399:Int (handle:Int, value:Float, name:CStringNative)\r\n\r\nPublic\r\n"));
  EXPECT_LT(memory.largest(), std::size_t{1} << 20);
}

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
