// Standard output that cannot take a console line.
#include <gtest/gtest.h>

#include <filesystem>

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

TEST_P(ConsoleFaults, RunWithoutConsoleLinesIsUnaffected) {
  const ProcessResult result = RunWith(CaseFile("one_record", kDeclarationsName));
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.stderrBytes, TheConverter().NoticeStderr());
  EXPECT_EQ(sandbox.ReadOutput(kGlueName), CaseFile("one_record", kGlueName));
  EXPECT_EQ(sandbox.ReadOutput(kBindingName), CaseFile("one_record", kBindingName));
}

INSTANTIATE_TEST_SUITE_P(Stdout, ConsoleFaults,
                         testing::Values(ConsoleFault{"Full", StdoutTarget::kDevFull},
                                         ConsoleFault{"Closed", StdoutTarget::kClosed}),
                         [](const testing::TestParamInfo<ConsoleFault>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
