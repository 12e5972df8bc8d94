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

#include "expect_run.h"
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
  // The expected file; an output the case does not write is absent, or still
  // the earlier run's.
  std::optional<std::string> ExpectedOutput(std::string_view name) const {
    std::optional<std::string> expected = ReadIfPresent(Expected(name));
    if (!expected && overEarlierOutputs_) expected = EarlierOutput(name);
    return expected;
  }

  std::string name_;
  bool overEarlierOutputs_;
};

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
  ExpectedRun expected;
  expected.exitStatus = outcome == "fatal\n" ? 255 : 0;
  expected.stdoutBytes = ReadIfPresent(Expected("expected.stdout")).value_or("");
  expected.stderrBytes = ReadIfPresent(Expected("expected.stderr")).value_or("");
  if (outcome == "notice\n") expected.stderrBytes += TheConverter().NoticeStderr();
  expected.glue = ExpectedOutput(kGlueName);
  expected.module = ExpectedOutput(kBindingName);
  expected.declarations = declarations;
  ExpectRun(sandbox, result, expected);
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
