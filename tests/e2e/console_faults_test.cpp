// Standard output that cannot take a console line.
#include <gtest/gtest.h>

#include <filesystem>

#include "expect_run.h"
#include "fixtures.h"
#include "sandbox.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

struct ConsoleFault {
  const char* name;
  StdoutTarget target;
};

class ConsoleFaults : public testing::TestWithParam<ConsoleFault> {
 protected:
  ProcessResult RunWith(const std::optional<std::string>& declarations) const {
    if (declarations) sandbox.WriteDeclarations(*declarations);
    ProcessRequest request;
    request.stdoutTarget = GetParam().target;
    return sandbox.Run(request);
  }

  static void ExpectStreamError(const ProcessResult& result) {
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_EQ(result.stderrBytes, "Error writing to stream");
  }

  Sandbox sandbox;
};

TEST_P(ConsoleFaults, NoFunctionLinesEndInAStreamErrorAfterThePreambles) {
  ExpectStreamError(RunWith(std::nullopt));
  EXPECT_EQ(sandbox.ReadOutput(kGlueName), CaseFile("no_declarations_file", kGlueName));
  EXPECT_EQ(sandbox.ReadOutput(kBindingName), CaseFile("no_declarations_file", kBindingName));
}

TEST_P(ConsoleFaults, ReadingStopEndsInAStreamErrorBeforeAnyOutput) {
  ExpectStreamError(RunWith(CaseFile("stop_no_dll_line", kDeclarationsName)));
  EXPECT_FALSE(fs::exists(sandbox.programFolder() / kGlueName));
  EXPECT_FALSE(fs::exists(sandbox.programFolder() / kBindingName));
}

// Nor are an earlier run's outputs touched: they stay as they were.
TEST_P(ConsoleFaults, ReadingStopLeavesAnEarlierRunsOutputsAsTheyWere) {
  WriteBytes(sandbox.programFolder() / kGlueName, "earlier glue");
  WriteBytes(sandbox.programFolder() / kBindingName, "earlier module");
  ExpectStreamError(RunWith(CaseFile("stop_line_without_colon", kDeclarationsName)));
  EXPECT_EQ(sandbox.ReadOutput(kGlueName), "earlier glue");
  EXPECT_EQ(sandbox.ReadOutput(kBindingName), "earlier module");
}

TEST_P(ConsoleFaults, RunWithoutConsoleLinesIsUnaffected) {
  const ProcessResult result = RunWith(CaseFile("one_record", kDeclarationsName));
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.stderrBytes, TheConverter().NoticeStderr());
  EXPECT_EQ(sandbox.ReadOutput(kGlueName), CaseFile("one_record", kGlueName));
  EXPECT_EQ(sandbox.ReadOutput(kBindingName), CaseFile("one_record", kBindingName));
}

INSTANTIATE_TEST_SUITE_P(Stdout, ConsoleFaults,
                         testing::Values(ConsoleFault{"Full", StdoutTarget::kDevFull},
                                         ConsoleFault{"Closed", StdoutTarget::kClosed},
                                         ConsoleFault{"BrokenPipe", StdoutTarget::kBrokenPipe}),
                         [](const testing::TestParamInfo<ConsoleFault>& test) { return test.param.name; });

// Standard error into a pipe whose reader has gone: the run still ends the
// way it would have, its text lost with the reader.
struct StderrCase {
  const char* name;
  const char* fixture;
  StdoutTarget stdoutTarget;
  int exitStatus;
};

class BrokenStderr : public testing::TestWithParam<StderrCase> {};

TEST_P(BrokenStderr, EndsTheRunAsItWouldHaveEnded) {
  const Sandbox sandbox;
  const fs::path fixture = kCases / GetParam().fixture;
  const bool hasInput = fs::exists(fixture / kDeclarationsName);
  if (hasInput) sandbox.WriteDeclarations(CaseFile(GetParam().fixture, kDeclarationsName));
  const auto expectedFile = [&](std::string_view name) -> std::optional<std::string> {
    if (!fs::exists(fixture / name)) return std::nullopt;
    return CaseFile(GetParam().fixture, name);
  };
  ProcessRequest request;
  request.stdoutTarget = GetParam().stdoutTarget;
  request.stderrBrokenPipe = true;
  ExpectRun(sandbox, sandbox.Run(request),
            {.exitStatus = GetParam().exitStatus,
             .stdoutBytes = "",
             .stderrBytes = "",
             .glue = expectedFile(kGlueName),
             .module = expectedFile(kBindingName),
             .declarations = hasInput ? std::optional(CaseFile(GetParam().fixture, kDeclarationsName)) : std::nullopt});
}

INSTANTIATE_TEST_SUITE_P(Stderr, BrokenStderr,
                         testing::Values(
                             // The native notice goes to standard error.
                             StderrCase{"NoticeLost", "one_record", StdoutTarget::kCapture, 0},
                             StderrCase{"FatalTextLost", "missing_brackets", StdoutTarget::kCapture, 255},
                             StderrCase{"BothStreamsBroken", "no_declarations_file", StdoutTarget::kBrokenPipe, 255}),
                         [](const testing::TestParamInfo<StderrCase>& test) { return test.param.name; });

// Long console lines go out in pieces; they must arrive whole and in order,
// across the seams between pieces: here a two-byte character and the line
// end each straddle one.
TEST(LongConsoleLine, ArrivesWhole) {
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  // The line's console bytes (each high byte is two) plus CR LF come to
  // three pieces and one byte, so the LF opens the fourth.
  std::string line(3 * kPiece - 2, 'x');
  line[kPiece - 1] = '\xE9';
  const Sandbox sandbox;
  const std::string declarations = line + "\n";
  sandbox.WriteDeclarations(declarations);
  std::string shown = line;
  shown.replace(kPiece - 1, 1, "\xC3\xA9");
  ExpectRun(sandbox, sandbox.Run(),
            {.exitStatus = 0,
             .stdoutBytes = "Not taken lines without colons into account! Doh!\r\n" + shown + "\r\n" +
                            CaseFile("no_declarations_file", "expected.stdout"),
             .stderrBytes = "",
             .glue = CaseFile("no_declarations_file", kGlueName),
             .module = CaseFile("no_declarations_file", kBindingName),
             .declarations = declarations});
}

}  // namespace
}  // namespace e2e
