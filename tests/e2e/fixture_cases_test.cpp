// Every folder under cases/ is one run of the converter: the declarations file
// it is given (none when absent) and everything the run must leave behind.
//   quillstem.decls     input; absent: no declarations file next to the program
//   expected.outcome    "notice" (normal end), "quiet" (no functions) or "fatal"
//   expected.stdout     console bytes as the program writes them; absent: none
//   expected.stderr     fatal-error bytes; absent: none
//   quillstemlib.cpp    the expected glue source; absent: must not exist
//   quillstem.monkey    the expected module; absent: must not exist
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "fixtures.h"
#include "sandbox.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

class FixtureCase : public testing::Test {
 public:
  explicit FixtureCase(std::string name) : name_(std::move(name)) {}
  void TestBody() override;

 private:
  fs::path Expected(std::string_view file) const { return kCases / name_ / file; }

  std::string name_;
};

void ExpectOutputFile(const Sandbox& sandbox, const fs::path& expected, std::string_view name) {
  const std::optional<std::string> want = ReadIfPresent(expected);
  const fs::path actual = sandbox.programFolder() / name;
  if (!want) {
    EXPECT_FALSE(fs::exists(actual)) << name << " should not have been created";
    return;
  }
  ASSERT_TRUE(fs::exists(actual)) << name << " was not written";
  EXPECT_EQ(ReadBytes(actual), *want) << name << " differs from " << expected;
}

// Leaves exactly the expected streams, status and files.
void FixtureCase::TestBody() {
  const Sandbox sandbox;
  const std::optional<std::string> declarations = ReadIfPresent(Expected(kDeclarationsName));
  if (declarations) sandbox.WriteDeclarations(*declarations);

  const ProcessResult result = sandbox.Run();

  const std::string outcome = ReadBytes(Expected("expected.outcome"));
  ASSERT_TRUE(outcome == "notice\n" || outcome == "quiet\n" || outcome == "fatal\n") << outcome;
  const Converter& converter = TheConverter();
  std::string stderrBytes = ReadIfPresent(Expected("expected.stderr")).value_or("");
  if (outcome == "notice\n") stderrBytes += converter.NoticeStderr();

  ASSERT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitStatus, outcome == "fatal\n" ? 255 : 0);
  EXPECT_EQ(result.stdoutBytes, converter.ConsoleBytes(ReadIfPresent(Expected("expected.stdout")).value_or("")));
  EXPECT_EQ(result.stderrBytes, stderrBytes);
  ExpectOutputFile(sandbox, Expected(kGlueName), kGlueName);
  ExpectOutputFile(sandbox, Expected(kBindingName), kBindingName);
  if (declarations) {
    EXPECT_EQ(ReadBytes(sandbox.programFolder() / kDeclarationsName), *declarations) << "input was modified";
  }
  EXPECT_TRUE(fs::is_empty(sandbox.launchFolder())) << "the launch folder must stay untouched";
}

// One plain test per folder, named after it.
const bool kRegistered = [] {
  for (const std::string& name : CaseNames()) {
    testing::RegisterTest("FixtureCases", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [name]() -> testing::Test* { return new FixtureCase(name); });
  }
  return true;
}();

}  // namespace
}  // namespace e2e
