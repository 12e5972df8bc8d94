// Where the program looks for its files: always next to its executable,
// whatever folder it was started from and whatever that folder is called.
#include <gtest/gtest.h>

#include <filesystem>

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
                         [](const testing::TestParamInfo<FolderName>& info) { return std::string(info.param.label); });

TEST(Launch, FolderNameThatIsNotUtf8) {
  if (TheConverter().UnderWine()) GTEST_SKIP() << "Windows folder names are UTF-16";
  const Sandbox sandbox("bytes \xB5\xFF");
  sandbox.WriteDeclarations(CaseFile("one_record", kDeclarationsName));
  ExpectOneRecordConverted(sandbox, sandbox.Run());
}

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
