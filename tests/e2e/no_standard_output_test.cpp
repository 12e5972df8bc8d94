// Every fixture case, started as Explorer starts the Windows program: with no
// standard output or error at all. The console lines then go to a box at the
// end of the run (which headless Wine cannot show, so the run goes on at
// once), and everything the run leaves on disk, and its exit status, must be
// what the same case gives from a console. A fatal error still ends with -1,
// its text going nowhere.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures.h"
#include "sandbox.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

class NoStandardOutputCase : public testing::Test {
 public:
  explicit NoStandardOutputCase(std::string name) : name_(std::move(name)) {}
  void TestBody() override;

 private:
  std::string name_;
};

void NoStandardOutputCase::TestBody() {
  if (!TheConverter().UnderWine()) GTEST_SKIP() << "a POSIX process always has its three streams";
  const fs::path expected = kCases / name_;
  const Sandbox sandbox;
  const std::optional<std::string> declarations = ReadIfPresent(expected / kDeclarationsName);
  if (declarations) sandbox.WriteDeclarations(*declarations);

  const ProcessResult result = sandbox.RunWithoutStandardHandles();

  const std::string outcome = ReadBytes(expected / "expected.outcome");
  ASSERT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitStatus, outcome == "fatal\n" ? 255 : 0);
  EXPECT_EQ(result.stdoutBytes, "");
  EXPECT_EQ(result.stderrBytes, "");
  for (const std::string_view name : {kGlueName, kBindingName}) {
    const std::optional<std::string> want = ReadIfPresent(expected / name);
    const fs::path actual = sandbox.programFolder() / name;
    if (want) {
      EXPECT_TRUE(fs::exists(actual) && ReadBytes(actual) == *want) << name << " differs from " << expected / name;
    } else {
      EXPECT_FALSE(fs::exists(actual)) << name << " should not have been created";
    }
  }
  EXPECT_TRUE(fs::is_empty(sandbox.launchFolder())) << "the launch folder must stay untouched";
}

const bool kRegistered = [] {
  for (const std::string& name : CaseNames()) {
    testing::RegisterTest("NoStandardOutput", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [name]() -> testing::Test* { return new NoStandardOutputCase(name); });
  }
  return true;
}();

}  // namespace
}  // namespace e2e
