// Output files that cannot be opened or cannot take their bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "expect_run.h"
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

// Nobody will ever read it: the run must not wait for a reader.
TEST_F(OutputFaults, GlueSourceNameTakenByAPipeNobodyReadsCannotBeOpened) {
  // Windows keeps no pipes among a folder's files; Wine opens such a file
  // for reading and writing at once, so it never lacks a reader.
  if (TheConverter().UnderWine()) GTEST_SKIP() << "no FIFOs in a Windows folder";
  ASSERT_EQ(mkfifo(Output(kGlueName).c_str(), 0644), 0);
  ExpectOpenFailure(sandbox.Run(), "Failed to write to C++ file!\r\n");
  EXPECT_TRUE(fs::is_fifo(Output(kGlueName)));
  EXPECT_EQ(sandbox.ReadOutput(kBindingName), "");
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

// Outputs are written over in place and cut where the new bytes end. A run
// that fails part way must cut them there too: none of an earlier, longer
// output may be left behind what this run wrote, as if it belonged to it.
TEST(WrittenOverOutputs, WriteErrorLeavesOnlyWhatThisRunWrote) {
  if (TheConverter().UnderWine()) GTEST_SKIP() << "strace cannot fail one file's writes inside Wine";
  std::string declarations = ".lib \"quillstem.dll\"\r\n";
  for (int i = 0; i < 2000; ++i) declarations += "dxSetValue" + std::to_string(i) + "%(handle%, value#):\"d\"\r\n";
  const Sandbox clean;
  clean.WriteDeclarations(declarations);
  ASSERT_EQ(clean.Run().exitStatus, 0);
  const std::string fullGlue = clean.ReadOutput(kGlueName);
  const std::string fullModule = clean.ReadOutput(kBindingName);

  const Sandbox sandbox;
  sandbox.WriteDeclarations(declarations);
  const std::string earlier(4 << 20, 'x');
  WriteBytes(sandbox.programFolder() / kGlueName, earlier);
  WriteBytes(sandbox.programFolder() / kBindingName, earlier);
  // The glue source takes its first block of bytes, then the disk is full.
  ProcessRequest request;
  request.argv = {"strace", "-f",
                  "-o",     "/dev/null",
                  "-P",     fs::canonical(sandbox.programFolder() / kGlueName).string(),
                  "-e",     "trace=write",
                  "-e",     "inject=write:error=ENOSPC:when=2"};
  request.environment.emplace("LSAN_OPTIONS", "detect_leaks=0");
  const ProcessResult result = sandbox.Run(request);
  EXPECT_EQ(result.exitStatus, 255);
  EXPECT_EQ(result.stderrBytes, "Error writing to stream");
  const std::string glue = sandbox.ReadOutput(kGlueName);
  const std::string module = sandbox.ReadOutput(kBindingName);
  EXPECT_FALSE(glue.empty());
  EXPECT_LT(glue.size(), fullGlue.size());
  EXPECT_TRUE(fullGlue.starts_with(glue)) << "the glue source holds bytes this run did not write";
  EXPECT_TRUE(fullModule.starts_with(module)) << "the module holds bytes this run did not write";
}

// Past the file-size limit (`ulimit -f`) the system refuses the bytes, and
// by default ends the process with a signal: the outputs would keep the
// earlier run's tail after this run's bytes. The run must end as for any
// refused write instead, the outputs cut where its bytes end.
TEST(WrittenOverOutputs, FileSizeLimitIsAWriteErrorThatCutsTheOutputs) {
  if (TheConverter().UnderWine()) GTEST_SKIP() << "Windows has no file-size limit that signals";
  constexpr std::size_t kLimit = 500;
  const Sandbox sandbox;
  const std::string declarations = CaseFile(kOneRecord, kDeclarationsName);
  sandbox.WriteDeclarations(declarations);
  const std::string earlier(5'000'000, 'x');
  WriteBytes(sandbox.programFolder() / kGlueName, earlier);
  WriteBytes(sandbox.programFolder() / kBindingName, earlier);
  ProcessRequest request;
  request.argv = {"prlimit", "--fsize=" + std::to_string(kLimit)};
  // The glue source is written first and takes the bytes up to the limit;
  // the module, shorter than the limit, still gets all of its bytes as the
  // run unwinds. Neither keeps a byte of the earlier files.
  ExpectRun(sandbox, sandbox.Run(request),
            {.exitStatus = 255,
             .stdoutBytes = "",
             .stderrBytes = "Error writing to stream",
             .glue = CaseFile(kOneRecord, kGlueName).substr(0, kLimit),
             .module = CaseFile(kOneRecord, kBindingName),
             .declarations = declarations});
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

// An output name that leads to the declarations file itself: writing it
// would empty the input before a byte is converted.
struct LinkedOutput {
  const char* name;
  std::string_view output;
  bool symbolic;
  std::string_view console;
};

class OutputIsTheInput : public testing::TestWithParam<LinkedOutput> {};

TEST_P(OutputIsTheInput, CannotBeOpenedAndTheInputSurvives) {
  const Sandbox sandbox;
  const std::string declarations = CaseFile(kOneRecord, kDeclarationsName);
  sandbox.WriteDeclarations(declarations);
  const fs::path input = sandbox.programFolder() / kDeclarationsName;
  const fs::path link = sandbox.programFolder() / GetParam().output;
  if (GetParam().symbolic) {
    fs::create_symlink(kDeclarationsName, link);
  } else {
    fs::create_hard_link(input, link);
  }
  const bool glueLinked = GetParam().output == kGlueName;
  // The other output opened and is left empty, as after any open failure.
  ExpectRun(sandbox, sandbox.Run(),
            {.exitStatus = 0,
             .stdoutBytes = std::string(GetParam().console),
             .stderrBytes = TheConverter().NoticeStderr(),
             .glue = glueLinked ? declarations : "",
             .module = glueLinked ? "" : declarations,
             .declarations = declarations});
  EXPECT_TRUE(fs::equivalent(link, input));
}

INSTANTIATE_TEST_SUITE_P(
    Links, OutputIsTheInput,
    testing::Values(LinkedOutput{"GlueSymbolicLink", kGlueName, true, "Failed to write to C++ file!\r\n"},
                    LinkedOutput{"GlueHardLink", kGlueName, false, "Failed to write to C++ file!\r\n"},
                    LinkedOutput{"ModuleSymbolicLink", kBindingName, true, "Failed to write to Monkey file!\r\n"},
                    LinkedOutput{"ModuleHardLink", kBindingName, false, "Failed to write to Monkey file!\r\n"}),
    [](const testing::TestParamInfo<LinkedOutput>& test) { return test.param.name; });

// An output name that is a symbolic link to nothing: opening it to write
// would create the file the link names, wherever that is (`cp` refuses to
// write through such a link too).
struct DanglingLink {
  const char* name;
  std::string_view output;
  std::string_view console;
};

class DanglingOutputLink : public testing::TestWithParam<DanglingLink> {};

TEST_P(DanglingOutputLink, CannotBeOpenedAndCreatesNothing) {
  const Sandbox sandbox;
  const std::string declarations = CaseFile(kOneRecord, kDeclarationsName);
  sandbox.WriteDeclarations(declarations);
  const fs::path target = sandbox.root() / "elsewhere.txt";
  const fs::path link = sandbox.programFolder() / GetParam().output;
  fs::create_symlink(target, link);
  const bool glueLinked = GetParam().output == kGlueName;
  // The link counts as no file; the other output opened and is left empty.
  ExpectRun(sandbox, sandbox.Run(),
            {.exitStatus = 0,
             .stdoutBytes = std::string(GetParam().console),
             .stderrBytes = TheConverter().NoticeStderr(),
             .glue = glueLinked ? std::nullopt : std::optional<std::string>(""),
             .module = glueLinked ? std::optional<std::string>("") : std::nullopt,
             .declarations = declarations});
  EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "the link's target was created";
  EXPECT_TRUE(fs::is_symlink(link));
}

INSTANTIATE_TEST_SUITE_P(Links, DanglingOutputLink,
                         testing::Values(DanglingLink{"GlueSource", kGlueName, "Failed to write to C++ file!\r\n"},
                                         DanglingLink{"Module", kBindingName, "Failed to write to Monkey file!\r\n"}),
                         [](const testing::TestParamInfo<DanglingLink>& test) { return test.param.name; });

// A link to a file that is there is written through, as it always was.
TEST(OutputLinks, LinkToAFileElsewhereIsWrittenThrough) {
  const Sandbox sandbox;
  sandbox.WriteDeclarations(CaseFile(kOneRecord, kDeclarationsName));
  const fs::path target = sandbox.root() / "elsewhere.txt";
  WriteBytes(target, std::string(5000, 'x'));
  const fs::path link = sandbox.programFolder() / kGlueName;
  fs::create_symlink(target, link);
  ExpectRun(sandbox, sandbox.Run(),
            {.exitStatus = 0,
             .stdoutBytes = "",
             .stderrBytes = TheConverter().NoticeStderr(),
             .glue = CaseFile(kOneRecord, kGlueName),
             .module = CaseFile(kOneRecord, kBindingName),
             .declarations = CaseFile(kOneRecord, kDeclarationsName)});
  EXPECT_TRUE(fs::is_symlink(link));
}

// The two outputs one file: written twice over, it would hold both mixed.
// The second to open is refused at once, as an output that fails to open,
// rather than waiting on the hold this very run has on the first.
TEST(SameFileOutputs, ModuleThatIsTheGlueSourceCannotBeOpened) {
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
    const Sandbox sandbox;
    const std::string declarations = CaseFile(kOneRecord, kDeclarationsName);
    sandbox.WriteDeclarations(declarations);
    const fs::path glue = sandbox.programFolder() / kGlueName;
    WriteBytes(glue, "earlier glue");
    if (symbolic) {
      fs::create_symlink(kGlueName, sandbox.programFolder() / kBindingName);
    } else {
      fs::create_hard_link(glue, sandbox.programFolder() / kBindingName);
    }
    ProcessRequest request;
    request.timeout = std::chrono::seconds(30);
    ExpectRun(sandbox, sandbox.Run(request),
              {.exitStatus = 0,
               .stdoutBytes = "Failed to write to Monkey file!\r\n",
               .stderrBytes = TheConverter().NoticeStderr(),
               .glue = "",
               .module = "",
               .declarations = declarations});
  }
}

// An output another run holds stays untouched until that run lets go; then
// this run writes it whole.
TEST(HeldOutput, RunWaitsUntilTheOtherRunLetsGo) {
  if (TheConverter().UnderWine()) GTEST_SKIP() << "a POSIX lock does not reach Wine's share modes";
  const Sandbox sandbox;
  sandbox.WriteDeclarations(CaseFile(kOneRecord, kDeclarationsName));
  const fs::path glue = sandbox.programFolder() / kGlueName;
  WriteBytes(glue, "held by another run");
  // Not inherited by the run: its copy would hold the lock on its behalf.
  const int held = open(glue.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  std::future<ProcessResult> run = std::async(std::launch::async, [&] { return sandbox.Run(); });
  // Long enough for a run that does not wait to have emptied the file.
  EXPECT_EQ(run.wait_for(std::chrono::milliseconds(800)), std::future_status::timeout);
  EXPECT_EQ(ReadBytes(glue), "held by another run");
  close(held);

  ExpectRun(sandbox, run.get(),
            {.exitStatus = 0,
             .stdoutBytes = "",
             .stderrBytes = TheConverter().NoticeStderr(),
             .glue = CaseFile(kOneRecord, kGlueName),
             .module = CaseFile(kOneRecord, kBindingName),
             .declarations = CaseFile(kOneRecord, kDeclarationsName)});
}

// The converter shares an output only for reading while it writes it, so on
// Windows it also waits for a program that has the file open for writing
// and shares writing itself (a log viewer, a build tool): the file cannot be
// opened for writing while another handle writes it, whatever it shares.
TEST(HeldOutput, RunWaitsForAWindowsProgramWritingTheOutputEvenWhenItSharesWriting) {
  if (!TheConverter().UnderWine()) GTEST_SKIP() << "Windows share modes";
  const Sandbox sandbox;
  sandbox.WriteDeclarations(CaseFile(kOneRecord, kDeclarationsName));
  const fs::path glue = sandbox.programFolder() / kGlueName;
  WriteBytes(glue, "held by another program");
  std::optional<HeldFile> held;
  held.emplace(sandbox, glue, "write", "read-write");
  std::future<ProcessResult> run = std::async(std::launch::async, [&] { return sandbox.Run(); });
  // Time enough under Wine to start the run and, had it not waited, to
  // write the file.
  EXPECT_EQ(run.wait_for(std::chrono::seconds(5)), std::future_status::timeout);
  EXPECT_EQ(ReadBytes(glue), "held by another program");
  EXPECT_EQ(held->Release().exitStatus, 0);
  ExpectRun(sandbox, run.get(),
            {.exitStatus = 0,
             .stdoutBytes = "",
             .stderrBytes = TheConverter().NoticeStderr(),
             .glue = CaseFile(kOneRecord, kGlueName),
             .module = CaseFile(kOneRecord, kBindingName),
             .declarations = CaseFile(kOneRecord, kDeclarationsName)});
}

}  // namespace
}  // namespace e2e
