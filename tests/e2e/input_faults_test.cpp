// A declarations file that is not a file to read, or that cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "build_kind.h"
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

// A link that leads nowhere holds no declarations: the file is missing.
TEST(InputFaults, SymbolicLinkToNothingInPlaceOfTheDeclarationsFileCountsAsNoFile) {
  const Sandbox sandbox;
  const fs::path link = sandbox.programFolder() / kDeclarationsName;
  fs::create_symlink(sandbox.root() / "nothing-here.decls", link);
  ExpectRun(sandbox, sandbox.Run(), AsIfMissing());
  EXPECT_TRUE(fs::is_symlink(link));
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

// A declarations file that is there but refuses to open is not a missing
// one: taken for missing, the run would write the outputs over with their
// opening parts alone, and an earlier run's outputs would be lost. It is a
// read error, and the outputs are not opened.
enum class Refusal { kPermission, kNoDescriptorLeft, kHeldWithoutSharing };

struct RefusedInput {
  const char* name;
  Refusal refusal;
};

class RefusedDeclarations : public testing::TestWithParam<RefusedInput> {};

TEST_P(RefusedDeclarations, EndTheRunBeforeAnyOutputIsTouched) {
  const bool underWine = TheConverter().UnderWine();
  const Refusal refusal = GetParam().refusal;
  if (underWine != (refusal == Refusal::kHeldWithoutSharing)) {
    GTEST_SKIP() << (underWine ? "the Wine prefix belongs to root, and Wine needs descriptors of its own"
                               : "Windows share modes");
  }
  const Sandbox sandbox;
  const std::string declarations = CaseFile("one_record", kDeclarationsName);
  sandbox.WriteDeclarations(declarations);
  const fs::path input = sandbox.programFolder() / kDeclarationsName;
  WriteBytes(sandbox.programFolder() / kGlueName, "earlier glue");
  WriteBytes(sandbox.programFolder() / kBindingName, "earlier module");

  ProcessRequest request;
  std::optional<HeldFile> held;
  switch (refusal) {
    case Refusal::kPermission:
      fs::permissions(input, fs::perms::none);
      for (const fs::path& folder : {sandbox.root(), sandbox.programFolder(), sandbox.launchFolder()}) {
        fs::permissions(folder, fs::perms::all);
      }
      for (const std::string_view output : {kGlueName, kBindingName}) {
        fs::permissions(sandbox.programFolder() / output, fs::perms::all);
      }
      if (geteuid() == 0) request.userId = 65534;  // root reads any file
      break;
    case Refusal::kNoDescriptorLeft:
      if (kUnderAddressSanitizer)
        GTEST_SKIP() << "the sanitizer build is linked dynamically: its loader needs descriptors";
      // Standard input, output and error take the three there are.
      request.argv = {"prlimit", "--nofile=3"};
      break;
    case Refusal::kHeldWithoutSharing:
      held.emplace(sandbox, input, "read", "none");
      break;
  }
  ExpectRun(sandbox, sandbox.Run(request),
            {.exitStatus = 255,
             .stdoutBytes = "",
             .stderrBytes = "Error reading from stream",
             .glue = "earlier glue",
             .module = "earlier module",
             .declarations = std::nullopt});
  held.reset();
  fs::permissions(input, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadBytes(input), declarations);
}

INSTANTIATE_TEST_SUITE_P(Ways, RefusedDeclarations,
                         testing::Values(RefusedInput{"PermissionDenied", Refusal::kPermission},
                                         RefusedInput{"NoDescriptorLeft", Refusal::kNoDescriptorLeft},
                                         RefusedInput{"HeldWithoutSharing", Refusal::kHeldWithoutSharing}),
                         [](const testing::TestParamInfo<RefusedInput>& test) { return test.param.name; });

INSTANTIATE_TEST_SUITE_P(Injected, ReadErrors, testing::Values(ReadFault{"FirstRead", 1}, ReadFault{"SecondRead", 2}),
                         [](const testing::TestParamInfo<ReadFault>& test) { return test.param.name; });

}  // namespace
}  // namespace e2e
