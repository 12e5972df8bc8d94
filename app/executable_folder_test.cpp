/*
 * Runs a table of paths through ExecutableFolder, comparing each result with the exact folder text
 * its row expects.
 */
#include "app/executable_folder.h"

#include <gtest/gtest.h>

namespace quillstem {
namespace {

struct FolderCase {
  TextView path;
  // Spelled with forward slashes even where the path has backslashes.
  TextView folder;
};

class ExecutableFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(ExecutableFolderTest, CutsBeforeTheLastSlash) {
  EXPECT_EQ(ExecutableFolder(GetParam().path), GetParam().folder);
}

// The share's two leading slashes must survive: only the last slash and what follows it are cut.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExecutableFolderTest,
    testing::Values(FolderCase{u"C:\\Tools\\Bin\\q.exe", u"C:/Tools/Bin"},
                    FolderCase{u"C:\\q.exe", u"C:/"},
                    FolderCase{u"Z:\\tmp/mixed\\q.exe", u"Z:/tmp/mixed"},
                    FolderCase{u"\\\\server\\share\\q.exe", u"//server/share"},
                    FolderCase{u"/usr/local/bin/q", u"/usr/local/bin"},
                    // No slash after the first character: nothing to change to.
                    FolderCase{u"/q", u""}, FolderCase{u"q.exe", u""}, FolderCase{u"", u""}));

}  // namespace
}  // namespace quillstem
