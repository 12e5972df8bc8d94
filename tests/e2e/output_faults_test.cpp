// Output files that cannot be opened or cannot take their bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "fixtures.h"
#include "sandbox.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOneRecord = "one_record";
constexpr unsigned kNobody = 65534;

class OutputFaults : public testing::Test {
 protected:
  OutputFaults() { sandbox.WriteDeclarations(CaseFile(kOneRecord, kDeclarationsName)); }

  void ExpectOpenFailure(const ProcessResult& result, std::string_view console) const {
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.stdoutBytes, TheConverter().ConsoleBytes(console));
    EXPECT_EQ(result.stderrBytes, TheConverter().NoticeStderr());
  }

  void ExpectStreamError(const ProcessResult& result) const {
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_EQ(result.stdoutBytes, "");
    EXPECT_EQ(result.stderrBytes, "Error writing to stream");
  }

  fs::path Output(std::string_view name) const { return sandbox.programFolder() / name; }

  Sandbox sandbox;
};

TEST_F(OutputFaults, GlueSourceNameTakenByAFolderLeavesTheModuleEmpty) {
  fs::create_directory(Output(kGlueName));
  ExpectOpenFailure(sandbox.Run(), "Failed to write to C++ file!\r\n");
  EXPECT_EQ(sandbox.ReadOutput(kBindingName), "");
}

TEST_F(OutputFaults, ModuleNameTakenByAFolderLeavesTheGlueSourceEmpty) {
  fs::create_directory(Output(kBindingName));
  ExpectOpenFailure(sandbox.Run(), "Failed to write to Monkey file!\r\n");
  EXPECT_EQ(sandbox.ReadOutput(kGlueName), "");
}

TEST_F(OutputFaults, BothNamesTakenGiveBothMessagesInOrder) {
  fs::create_directory(Output(kGlueName));
  fs::create_directory(Output(kBindingName));
  ExpectOpenFailure(sandbox.Run(), "Failed to write to C++ file!\r\nFailed to write to Monkey file!\r\n");
}

TEST_F(OutputFaults, ReadOnlyGlueSourceCannotBeOpenedByAnOrdinaryUser) {
  if (TheConverter().UnderWine()) GTEST_SKIP() << "the Wine prefix belongs to root";
  WriteBytes(Output(kGlueName), "kept");
  fs::permissions(Output(kGlueName), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(sandbox.root(), fs::perms::all);
  fs::permissions(sandbox.programFolder(), fs::perms::all);
  fs::permissions(sandbox.launchFolder(), fs::perms::all);
  ProcessRequest request;
  if (geteuid() == 0) request.userId = kNobody;  // root writes through read-only files
  ExpectOpenFailure(sandbox.Run(request), "Failed to write to C++ file!\r\n");
  EXPECT_EQ(sandbox.ReadOutput(kGlueName), "kept");
  EXPECT_EQ(sandbox.ReadOutput(kBindingName), "");
}

// A file that opens but takes no byte (a full disk): the run must not end as
// a success with a truncated output.
TEST_F(OutputFaults, GlueSourceThatRefusesItsBytesIsAFatalError) {
  fs::create_symlink("/dev/full", Output(kGlueName));
  ExpectStreamError(sandbox.Run());
}

TEST_F(OutputFaults, ModuleThatRefusesItsBytesIsAFatalError) {
  fs::create_symlink("/dev/full", Output(kBindingName));
  ExpectStreamError(sandbox.Run());
}

TEST_F(OutputFaults, ParserFatalErrorLeavesExistingOutputsUntouched) {
  WriteBytes(Output(kGlueName), "earlier glue");
  WriteBytes(Output(kBindingName), "earlier module");
  sandbox.WriteDeclarations(CaseFile("missing_brackets", kDeclarationsName));
  const ProcessResult result = sandbox.Run();
  EXPECT_EQ(result.exitStatus, 255);
  EXPECT_EQ(result.stderrBytes, CaseFile("missing_brackets", "expected.stderr"));
  EXPECT_EQ(sandbox.ReadOutput(kGlueName), "earlier glue");
  EXPECT_EQ(sandbox.ReadOutput(kBindingName), "earlier module");
}

TEST_F(OutputFaults, FolderInPlaceOfTheDeclarationsFileCountsAsNoFile) {
  fs::remove(sandbox.programFolder() / kDeclarationsName);
  fs::create_directory(sandbox.programFolder() / kDeclarationsName);
  const ProcessResult result = sandbox.Run();
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.stdoutBytes, TheConverter().ConsoleBytes(CaseFile("no_declarations_file", "expected.stdout")));
  EXPECT_EQ(result.stderrBytes, "");
  EXPECT_EQ(sandbox.ReadOutput(kGlueName), CaseFile("no_declarations_file", kGlueName));
  EXPECT_EQ(sandbox.ReadOutput(kBindingName), CaseFile("no_declarations_file", kBindingName));
}

}  // namespace
}  // namespace e2e
