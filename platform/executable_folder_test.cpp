#include "platform/executable_folder.h"

#include <gtest/gtest.h>

namespace quillstem {
namespace {

struct FolderCase {
  std::string_view path;
  std::string_view folder;
};

class ExecutableFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(ExecutableFolderTest, CutsBeforeTheLastSlash) {
  EXPECT_EQ(ExecutableFolder(GetParam().path), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Paths, ExecutableFolderTest,
                         testing::Values(FolderCase{"C:\\Tools\\Bin\\q.exe", "C:/Tools/Bin"},
                                         FolderCase{"C:\\q.exe", "C:/"},
                                         FolderCase{"Z:\\tmp/mixed\\q.exe", "Z:/tmp/mixed"},
                                         FolderCase{"\\\\server\\share\\q.exe", "//server/share"},
                                         FolderCase{"/usr/local/bin/q", "/usr/local/bin"},
                                         // No slash after the first character: nothing to change to.
                                         FolderCase{"/q", ""}, FolderCase{"q.exe", ""}, FolderCase{"", ""}));

// Windows paths are wide; the same rule holds, and characters beyond one
// byte pass through untouched.
TEST(ExecutableFolderTest, WidePaths) {
  EXPECT_EQ(ExecutableFolder(std::wstring_view(L"C:\\Tools\\\u00DFp\u4E2D\\q.exe")), L"C:/Tools/\u00DFp\u4E2D");
  EXPECT_EQ(ExecutableFolder(std::wstring_view(L"C:\\q.exe")), L"C:/");
  EXPECT_EQ(ExecutableFolder(std::wstring_view(L"q.exe")), L"");
}

}  // namespace
}  // namespace quillstem
