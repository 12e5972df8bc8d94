// The whole run in memory: the paths where a file is missing or refused,
// which the end-to-end tests can only reach through the file system.
#include "app/conversion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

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
  EXPECT_THAT(run.console.lines(), ElementsAre("", StartsWith("Gah, failed!"), "Go back to the top and READ this time!"));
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

}  // namespace
}  // namespace quillstem
