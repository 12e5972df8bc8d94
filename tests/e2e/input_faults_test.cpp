// A declarations file that is not a file to read, or that cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "expect_run.h"
#include "fixtures.h"
#include "sandbox.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// What a run with no declarations file at all leaves.
ExpectedRun AsIfMissing() {
  return {.exitStatus = 0,
          .stdoutBytes = CaseFile("no_declarations_file", "expected.stdout"),
          .stderrBytes = "",
          .glue = CaseFile("no_declarations_file", kGlueName),
          .module = CaseFile("no_declarations_file", kBindingName),
          .declarations = std::nullopt};
}

// A pipe by that name has no writer: opening it the ordinary way would wait
// for ever.
TEST(InputFaults, FifoInPlaceOfTheDeclarationsFileCountsAsNoFile) {
  const Sandbox sandbox;
  const fs::path fifo = sandbox.programFolder() / kDeclarationsName;
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  ProcessRequest request;
  request.timeout = std::chrono::seconds(20);
  ExpectRun(sandbox, sandbox.Run(request), AsIfMissing());
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// A thousand records: the file spans several reads of the C runtime's (64 KB
// here and under Wine), so that a read can fail after others have succeeded.
std::string ManyRecords() {
  std::string declarations = ".lib \"quillstem.dll\"\r\n";
  for (int i = 0; i < 4094; ++i) {
    declarations += "dxSetValue" + std::to_string(i) + "%(handle%, value#):\"dSetValue\"\r\n";
  }
  return declarations;
}

struct ReadFault {
  const char* name;
  // Which read of the declarations file fails (1 is the first).
  int failingRead;
};

class ReadErrors : public testing::TestWithParam<ReadFault> {};

// A failed read must not pass for the end of the file: the run would convert
// part of the declarations and report success. The outputs are not opened,
// so what an earlier run wrote stays.
TEST_P(ReadErrors, EndTheRunBeforeAnyOutputIsTouched) {
  const Sandbox sandbox;
  const std::string declarations = ManyRecords();
  sandbox.WriteDeclarations(declarations);
  WriteBytes(sandbox.programFolder() / kGlueName, "earlier glue");
  WriteBytes(sandbox.programFolder() / kBindingName, "earlier module");
  const fs::path input = fs::canonical(sandbox.programFolder() / kDeclarationsName);

  // strace counts, and fails, only the reads of that one file.
  ProcessRequest request;
  request.argv = {"strace", "-f",
                  "-o",     "/dev/null",
                  "-P",     input.string(),
                  "-e",     "trace=read",
                  "-e",     "inject=read:error=EIO:when=" + std::to_string(GetParam().failingRead)};
  // The sanitizer build's leak checker cannot work under a tracer, and says
  // so on standard error; the sanitizers that look at the run itself stay on.
  request.environment.emplace("LSAN_OPTIONS", "detect_leaks=0");
  // Wine under a tracer that follows all its processes takes some 9 s even
  // on an idle machine, many times that on a loaded one.
  request.timeout = std::chrono::seconds(300);
  ExpectRun(sandbox, sandbox.Run(request),
            {.exitStatus = 255,
             .stdoutBytes = "",
             .stderrBytes = "Error reading from stream",
             .glue = "earlier glue",
             .module = "earlier module",
             .declarations = declarations});
}

INSTANTIATE_TEST_SUITE_P(Injected, ReadErrors, testing::Values(ReadFault{"FirstRead", 1}, ReadFault{"SecondRead", 2}),
                         [](const testing::TestParamInfo<ReadFault>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
