// Where the program looks for its files: always next to its executable,
// whatever folder it was started from and whatever that folder is called.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "build_kind.h"
#include "expect_run.h"
#include "fixtures.h"
#include "sandbox.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

void ExpectOneRecordConverted(const Sandbox& sandbox, const ProcessResult& result) {
  ASSERT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.stdoutBytes, "");
  EXPECT_EQ(result.stderrBytes, TheConverter().NoticeStderr());
  EXPECT_EQ(sandbox.ReadOutput(kGlueName), CaseFile("one_record", kGlueName));
  EXPECT_EQ(sandbox.ReadOutput(kBindingName), CaseFile("one_record", kBindingName));
}

struct FolderName {
  const char* label;
  std::string name;
};

class FolderNames : public testing::TestWithParam<FolderName> {};

TEST_P(FolderNames, ConvertsNextToTheExecutable) {
  const Sandbox sandbox(GetParam().name);
  sandbox.WriteDeclarations(CaseFile("one_record", kDeclarationsName));
  // A declarations file in the launch folder must not be the one read.
  WriteBytes(sandbox.launchFolder() / kDeclarationsName, CaseFile("missing_brackets", kDeclarationsName));
  ExpectOneRecordConverted(sandbox, sandbox.Run());
  EXPECT_FALSE(fs::exists(sandbox.launchFolder() / kGlueName));
}

// Twelve folders of thirty characters: the full path is well past MAX_PATH.
std::string LongFolderPath() {
  std::string path;
  for (char letter = 'a'; letter < 'a' + 12; ++letter) path += std::string(30, letter) + "/";
  return path + "program";
}

INSTANTIATE_TEST_SUITE_P(Names, FolderNames,
                         testing::Values(FolderName{"Plain", "program"},
                                         FolderName{"BlanksAndNonAscii",
                                                    "with blanks and \xC3\xA9\xC3\xBC \xE2\x9C\x93"},
                                         FolderName{"LongerThan260", LongFolderPath()}),
                         [](const testing::TestParamInfo<FolderName>& test) { return std::string(test.param.label); });

TEST(Launch, FolderNameThatIsNotUtf8) {
  if (TheConverter().UnderWine()) GTEST_SKIP() << "Windows folder names are UTF-16";
  const Sandbox sandbox("bytes \xB5\xFF");
  sandbox.WriteDeclarations(CaseFile("one_record", kDeclarationsName));
  ExpectOneRecordConverted(sandbox, sandbox.Run());
}

// Some 2,200 bytes of folders, to be nested twice: each half can be made and
// reached in one go, the whole path cannot.
std::string HalfOfAVeryLongPath(char letter) {
  std::string path;
  for (int i = 0; i < 20; ++i) path += std::string(110, letter) + "/";
  return path;
}

// Past PATH_MAX (4,096 bytes) the kernel's link to the executable cannot be
// read and the folder cannot be entered in one step: neither may send the
// run to the folder it was started from.
TEST(Launch, FromAFolderPathLongerThanTheSystemTakesInOneGo) {
  if (TheConverter().UnderWine()) GTEST_SKIP() << "Wine opens files by their whole POSIX path, which is too long here";
  if (kUnderAddressSanitizer) GTEST_SKIP() << "the sanitizer warns on standard error that it cannot read the path";
  const Sandbox sandbox;
  const fs::path firstHalf = sandbox.root() / HalfOfAVeryLongPath('a');
  fs::create_directories(firstHalf);
  // Everything below is reached through the link, by a short path.
  const fs::path shortcut = sandbox.root() / "shortcut";
  fs::create_directory_symlink(firstHalf, shortcut);
  const std::string secondHalf = HalfOfAVeryLongPath('b') + "program";
  const fs::path folder = shortcut / secondHalf;
  fs::create_directories(folder);
  ASSERT_GT(firstHalf.string().size() + secondHalf.size(), std::size_t{4096});
  const fs::path program = folder / TheConverter().executable.filename();
  fs::copy_file(TheConverter().executable, program);
  const std::string declarations = CaseFile("one_record", kDeclarationsName);
  WriteBytes(folder / kDeclarationsName, declarations);
  // What the launch folder holds must not be the run's.
  const std::string launchDeclarations = CaseFile("missing_brackets", kDeclarationsName);
  WriteBytes(sandbox.launchFolder() / kDeclarationsName, launchDeclarations);

  const ProcessResult result = sandbox.Run({}, program);
  ASSERT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.stdoutBytes, "");
  EXPECT_EQ(result.stderrBytes, TheConverter().NoticeStderr());
  EXPECT_EQ(ReadBytes(folder / kGlueName), CaseFile("one_record", kGlueName));
  EXPECT_EQ(ReadBytes(folder / kBindingName), CaseFile("one_record", kBindingName));
  EXPECT_EQ(ReadBytes(folder / kDeclarationsName), declarations);
  EXPECT_FALSE(fs::exists(sandbox.launchFolder() / kGlueName));
  EXPECT_FALSE(fs::exists(sandbox.launchFolder() / kBindingName));
}

// When the program cannot tell where its executable is, or cannot enter
// that folder, the files it would find are not its own: the launch folder's
// declarations must not be converted over the launch folder's outputs.
enum class LostFolder { kNoProc, kEntryRefused, kNameEndingInABlank };

struct LostFolderCase {
  const char* name;
  LostFolder way;
};

class FolderOutOfReach : public testing::TestWithParam<LostFolderCase> {};

TEST_P(FolderOutOfReach, EndsTheRunBeforeAnyFileIsTouched) {
  const LostFolder way = GetParam().way;
  const bool underWine = TheConverter().UnderWine();
  if (underWine != (way == LostFolder::kNameEndingInABlank)) {
    GTEST_SKIP() << (underWine ? "Wine needs /proc, and enters the folder in its server" : "a Windows path rule");
  }
  if (way == LostFolder::kNoProc && kUnderAddressSanitizer) GTEST_SKIP() << "the sanitizer needs /proc";
  // Windows drops a blank at the end of a name in a path, so the folder's
  // own path leads to one that does not exist.
  const Sandbox sandbox(way == LostFolder::kNameEndingInABlank ? "program " : "program");
  const std::string declarations = CaseFile("one_record", kDeclarationsName);
  sandbox.WriteDeclarations(declarations);
  const std::string launchDeclarations = CaseFile("one_record", kDeclarationsName);
  WriteBytes(sandbox.launchFolder() / kDeclarationsName, launchDeclarations);
  WriteBytes(sandbox.launchFolder() / kGlueName, "earlier glue");
  WriteBytes(sandbox.launchFolder() / kBindingName, "earlier module");

  ProcessRequest request;
  switch (way) {
    case LostFolder::kNoProc:
      // The program's path ends up as the shell's $0.
      request.argv = {"unshare", "--mount", "sh", "-c", "mount -t tmpfs none /proc && exec \"$0\""};
      break;
    case LostFolder::kEntryRefused:
      request.argv = {"strace", "-f", "-o", "/dev/null", "-e", "trace=chdir", "-e", "inject=chdir:error=EACCES"};
      request.environment.emplace("LSAN_OPTIONS", "detect_leaks=0");
      break;
    case LostFolder::kNameEndingInABlank:
      break;
  }
  ExpectRun(sandbox, sandbox.Run(request),
            {.exitStatus = 255,
             .stdoutBytes = "",
             .stderrBytes = "Error entering the program's folder",
             .glue = std::nullopt,
             .module = std::nullopt,
             .declarations = declarations});
  EXPECT_EQ(ReadBytes(sandbox.launchFolder() / kDeclarationsName), launchDeclarations);
  EXPECT_EQ(ReadBytes(sandbox.launchFolder() / kGlueName), "earlier glue");
  EXPECT_EQ(ReadBytes(sandbox.launchFolder() / kBindingName), "earlier module");
}

INSTANTIATE_TEST_SUITE_P(Ways, FolderOutOfReach,
                         testing::Values(LostFolderCase{"NoProcToFindTheExecutable", LostFolder::kNoProc},
                                         LostFolderCase{"EntryRefused", LostFolder::kEntryRefused},
                                         LostFolderCase{"NameEndingInABlank", LostFolder::kNameEndingInABlank}),
                         [](const testing::TestParamInfo<LostFolderCase>& test) { return test.param.name; });

// The folder that counts is the real file's, not the link's.
TEST(Launch, ThroughASymbolicLinkFromAnotherFolder) {
  if (TheConverter().UnderWine()) GTEST_SKIP() << "Wine names the link itself as the module";
  const Sandbox sandbox;
  sandbox.WriteDeclarations(CaseFile("one_record", kDeclarationsName));
  const fs::path link = sandbox.launchFolder() / "link-to-converter";
  fs::create_symlink(sandbox.programPath(), link);
  ExpectOneRecordConverted(sandbox, sandbox.Run({}, link));
  EXPECT_FALSE(fs::exists(sandbox.launchFolder() / kGlueName));
}

}  // namespace
}  // namespace e2e
