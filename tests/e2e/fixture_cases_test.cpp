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

// Outputs of an earlier run over a longer declarations file: longer than any
// case's own, so that a byte of them left behind the new contents shows.
std::string EarlierOutput(std::string_view name) {
  std::string bytes;
  for (int line = 0; line < 20000; ++line) bytes.append(name).append(" of an earlier run\r\n");
  return bytes;
}

class FixtureCase : public testing::Test {
 public:
  // Over earlier outputs, a case that writes its outputs must leave exactly
  // them, and one that writes none must leave the earlier ones as they were.
  FixtureCase(std::string name, bool overEarlierOutputs)
      : name_(std::move(name)), overEarlierOutputs_(overEarlierOutputs) {}
  void TestBody() override;

 private:
  fs::path Expected(std::string_view file) const { return kCases / name_ / file; }
  void ExpectOutputFile(const Sandbox& sandbox, std::string_view name) const;

  std::string name_;
  bool overEarlierOutputs_;
};

void FixtureCase::ExpectOutputFile(const Sandbox& sandbox, std::string_view name) const {
  const fs::path expected = Expected(name);
  std::optional<std::string> want = ReadIfPresent(expected);
  const fs::path actual = sandbox.programFolder() / name;
  if (!want && overEarlierOutputs_) want = EarlierOutput(name);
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
  if (overEarlierOutputs_) {
    for (const std::string_view name : {kGlueName, kBindingName})
      WriteBytes(sandbox.programFolder() / name, EarlierOutput(name));
  }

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
  ExpectOutputFile(sandbox, kGlueName);
  ExpectOutputFile(sandbox, kBindingName);
  if (declarations) {
    EXPECT_EQ(ReadBytes(sandbox.programFolder() / kDeclarationsName), *declarations) << "input was modified";
  }
  EXPECT_TRUE(fs::is_empty(sandbox.launchFolder())) << "the launch folder must stay untouched";
}

// One plain test per folder, named after it, in a fresh folder and over the
// outputs of an earlier run.
const bool kRegistered = [] {
  for (const bool overEarlierOutputs : {false, true}) {
    for (const std::string& name : CaseNames()) {
      testing::RegisterTest(overEarlierOutputs ? "OverEarlierOutputs" : "FixtureCases", name.c_str(), nullptr, nullptr,
                            __FILE__, __LINE__, [name, overEarlierOutputs]() -> testing::Test* {
                              return new FixtureCase(name, overEarlierOutputs);
                            });
    }
  }
  return true;
}();

}  // namespace
}  // namespace e2e
