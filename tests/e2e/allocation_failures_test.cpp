// Every allocation of a run, failed in turn: the test build of the converter
// (failing_allocations.cpp) fails allocation N, for each N the run makes.
// Each such run must end as a run out of memory does, "Out of memory" and
// status 255 with the files as far as the run had got with them, or, where
// the failure costs nothing (a stream's buffer), as the run without it.
// Never an abort, another status or another message.
//   allocation_failures_tests --exe=TEST_BUILD --reference=PRODUCT
// The product, run the same way, says what the whole run leaves.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures.h"
#include "sandbox.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kExample = QUILLSTEM_EXAMPLE_DECLARATIONS;
fs::path& ReferenceProgram() {
  static fs::path program;
  return program;
}

// Longer than any output of these runs, and a prefix of none: an output left
// alone is told from one written over, and a byte of it left behind the new
// contents shows.
std::string EarlierOutput(std::string_view name) {
  std::string bytes;
  for (int line = 0; line < 2000; ++line) bytes.append(name).append(" of an earlier run\r\n");
  return bytes;
}

struct Scenario {
  std::string name;
  // Nothing: no declarations file.
  std::optional<std::string> declarations;
  // Both outputs there from an earlier run; otherwise neither is.
  bool earlierOutputs = true;
  // A folder holds the glue source's name, so that it cannot be opened.
  bool glueNameTaken = false;
  // Only the run's last this many allocations are failed (0: every one): a
  // run long enough for its outputs to take the writers' larger buffers
  // makes too many to fail each, and its writing comes last.
  unsigned long long onlyLast = 0;
};

std::ostream& operator<<(std::ostream& out, const Scenario& scenario) { return out << scenario.name; }

// What one run left behind.
struct Outcome {
  int exitStatus = -1;
  std::string stdoutBytes;
  std::string stderrBytes;
  // Nothing: the file is not there (or is not a file).
  std::optional<std::string> glue;
  std::optional<std::string> module;
  std::optional<std::string> declarations;
};

std::optional<std::string> FileIfThere(const fs::path& file) {
  if (!fs::is_regular_file(file)) return std::nullopt;
  return ReadBytes(file);
}

// The allocations a run asked for, and whether the one to fail was among
// them, as the test build reports them.
struct AllocationReport {
  unsigned long long asked = 0;
  bool failed = false;
};

class AllocationFailures : public testing::TestWithParam<Scenario> {
 protected:
  // Sets the program folder up as the scenario says, over whatever an
  // earlier run left there.
  void Prepare(const Sandbox& sandbox) const {
    const Scenario& scenario = GetParam();
    const fs::path folder = sandbox.programFolder();
    if (scenario.declarations) sandbox.WriteDeclarations(*scenario.declarations);
    for (const std::string_view name : {kGlueName, kBindingName}) {
      const fs::path output = folder / name;
      if (fs::is_regular_file(output)) fs::remove(output);
      if (name == kGlueName && scenario.glueNameTaken) {
        fs::create_directories(output);
      } else if (scenario.earlierOutputs) {
        WriteBytes(output, EarlierOutput(name));
      }
    }
    std::error_code ignored;
    fs::remove(sandbox.root() / "report", ignored);
  }

  static Outcome Collect(const Sandbox& sandbox, const ProcessResult& result) {
    EXPECT_FALSE(result.timedOut);
    const fs::path folder = sandbox.programFolder();
    return {result.exitStatus,
            result.stdoutBytes,
            result.stderrBytes,
            FileIfThere(folder / kGlueName),
            FileIfThere(folder / kBindingName),
            FileIfThere(folder / kDeclarationsName)};
  }

  // The product itself, over the same files.
  Outcome RunProduct() const {
    const Sandbox sandbox;
    Prepare(sandbox);
    const fs::path program = sandbox.programFolder() / ReferenceProgram().filename();
    fs::copy_file(ReferenceProgram(), program);
    return Collect(sandbox, sandbox.Run({}, program));
  }

  // The test build with allocation `failing` failing (0: none).
  Outcome RunFailing(const Sandbox& sandbox, unsigned long long failing, AllocationReport& report) const {
    Prepare(sandbox);
    ProcessRequest request;
    request.environment["QUILLSTEM_FAIL_ALLOCATION"] = std::to_string(failing);
    request.environment["QUILLSTEM_ALLOCATION_REPORT"] = (sandbox.root() / "report").string();
    const Outcome outcome = Collect(sandbox, sandbox.Run(request));
    // A run killed by a signal (an abort) writes none.
    const std::optional<std::string> reported = FileIfThere(sandbox.root() / "report");
    EXPECT_TRUE(reported || outcome.exitStatus < 0) << "the test build wrote no report";
    if (reported) {
      std::istringstream fields(*reported);
      int failed = -1;
      fields >> report.asked >> failed;
      EXPECT_TRUE(fields && (failed == 0 || failed == 1)) << "report: " << *reported;
      report.failed = failed == 1;
    }
    return outcome;
  }

  // How far a run got with an output: untouched (as the scenario set it
  // up), or written over with the first `written` bytes of the whole run's
  // contents.
  struct Progress {
    bool touched = false;
    std::size_t written = 0;
  };

  std::optional<Progress> ProgressOf(std::string_view name, const std::optional<std::string>& left,
                                     const std::optional<std::string>& whole) const {
    const Scenario& scenario = GetParam();
    const bool taken = name == kGlueName && scenario.glueNameTaken;
    const std::optional<std::string> before =
        scenario.earlierOutputs && !taken ? std::optional(EarlierOutput(name)) : std::nullopt;
    if (left == before) return Progress{};
    if (left && whole && whole->starts_with(*left)) return Progress{true, left->size()};
    return std::nullopt;
  }
};

TEST_P(AllocationFailures, EachFailedAllocationEndsTheRunAsMemoryRunningOut) {
  const Outcome whole = RunProduct();
  ASSERT_TRUE(whole.exitStatus == 0 || whole.exitStatus == 255) << whole.exitStatus;

  const Sandbox sandbox;
  AllocationReport counted;
  const Outcome unfailed = RunFailing(sandbox, 0, counted);
  // The test build, with nothing failed, is the product.
  EXPECT_EQ(unfailed.exitStatus, whole.exitStatus);
  EXPECT_EQ(unfailed.stdoutBytes, whole.stdoutBytes);
  EXPECT_EQ(unfailed.stderrBytes, whole.stderrBytes);
  EXPECT_TRUE(unfailed.glue == whole.glue && unfailed.module == whole.module) << "the test build wrote other outputs";
  EXPECT_FALSE(counted.failed);
  ASSERT_GT(counted.asked, 10u) << "the test build counted no allocations";
  ASSERT_FALSE(HasFailure());

  // Runs are the same up to the failed allocation, so a later one gets at
  // least as far: what it leaves may not go back on an earlier one's.
  Progress glueBefore;
  Progress moduleBefore;
  std::size_t saidBefore = 0;
  unsigned long long outOfMemory = 0;
  const Scenario& scenario = GetParam();
  const unsigned long long first =
      scenario.onlyLast == 0 || scenario.onlyLast >= counted.asked ? 1 : counted.asked - scenario.onlyLast + 1;
  for (unsigned long long failing = first; failing <= counted.asked && !HasFailure(); ++failing) {
    SCOPED_TRACE("allocation " + std::to_string(failing) + " of " + std::to_string(counted.asked) + " failed");
    AllocationReport report;
    const Outcome outcome = RunFailing(sandbox, failing, report);
    ASSERT_GE(outcome.exitStatus, 0) << "the run was killed by a signal (an abort):\n" << outcome.stderrBytes;
    EXPECT_TRUE(report.failed) << "the run asked for " << report.asked << " allocations only";
    EXPECT_EQ(outcome.declarations, whole.declarations) << "the declarations file changed";
    if (outcome.exitStatus == 0 && outcome.stderrBytes == whole.stderrBytes) {
      // A failure the run got past costs nothing: the same run as without it.
      EXPECT_EQ(outcome.exitStatus, whole.exitStatus);
      EXPECT_EQ(outcome.stdoutBytes, whole.stdoutBytes);
      EXPECT_TRUE(outcome.glue == whole.glue && outcome.module == whole.module)
          << "outputs differ from the whole run's";
      continue;
    }
    ++outOfMemory;
    ASSERT_EQ(outcome.exitStatus, 255);
    ASSERT_EQ(outcome.stderrBytes, "Out of memory");
    // The console lines said before memory ran out, and no others.
    ASSERT_TRUE(whole.stdoutBytes.starts_with(outcome.stdoutBytes)) << outcome.stdoutBytes;
    ASSERT_GE(outcome.stdoutBytes.size(), saidBefore);
    saidBefore = outcome.stdoutBytes.size();

    const std::optional<Progress> glue = ProgressOf(kGlueName, outcome.glue, whole.glue);
    const std::optional<Progress> module = ProgressOf(kBindingName, outcome.module, whole.module);
    ASSERT_TRUE(glue) << "the glue source is neither as it was nor a start of its whole contents";
    ASSERT_TRUE(module) << "the module is neither as it was nor a start of its whole contents";
    // The glue source is opened first, then the module; nothing is written
    // before both are open.
    const bool glueOpens = ProgressOf(kGlueName, whole.glue, whole.glue)->touched;
    if (module->touched && glueOpens) {
      EXPECT_TRUE(glue->touched) << "the module was opened before the glue source";
    }
    if (glue->touched && !module->touched) {
      EXPECT_EQ(glue->written, 0u) << "the glue source was written before both were open";
    }
    EXPECT_TRUE(glue->touched >= glueBefore.touched && glue->written >= glueBefore.written)
        << "the glue source went back on an earlier run's: " << glue->written << " bytes after " << glueBefore.written;
    EXPECT_TRUE(module->touched >= moduleBefore.touched && module->written >= moduleBefore.written)
        << "the module went back on an earlier run's: " << module->written << " bytes after " << moduleBefore.written;
    glueBefore = *glue;
    moduleBefore = *module;
  }
  // Most allocations cannot be done without.
  EXPECT_GT(outOfMemory, (counted.asked - first + 1) / 2);
}

// Lines enough for outputs that take the writers' larger buffers.
std::string ManyDeclarations() {
  std::string text = ".lib \"quillstem.dll\"\r\n";
  for (int i = 0; i < 1500; ++i) {
    const std::string n = std::to_string(i);
    text += "dxSetValue" + n + "%(handle%, value#, name$):\"dSetValue" + n + "\"\r\n";
  }
  return text;
}

std::vector<Scenario> Scenarios() {
  const std::string example = ReadBytes(kExample);
  return {
      {.name = "Example", .declarations = example},
      {.name = "ExampleIntoAnEmptyFolder", .declarations = example, .earlierOutputs = false},
      // A console line while reading, before the outputs are opened.
      {.name = "ReadingStop", .declarations = CaseFile("stop_no_dll_line", kDeclarationsName)},
      // The "no functions" lines, said while both outputs are open.
      {.name = "NoDeclarationsFile", .declarations = std::nullopt},
      // A line for the output that failed to open, the other one open.
      {.name = "GlueSourceCannotBeOpened", .declarations = example, .glueNameTaken = true},
      // Outputs long enough that the writers go on with larger buffers,
      // which they can do without.
      {.name = "LargeOutputs", .declarations = ManyDeclarations(), .onlyLast = 300},
  };
}

INSTANTIATE_TEST_SUITE_P(Runs, AllocationFailures, testing::ValuesIn(Scenarios()),
                         [](const testing::TestParamInfo<Scenario>& run) { return run.param.name; });

}  // namespace
}  // namespace e2e

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  e2e::Converter converter;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--exe=")) converter.executable = arg.substr(6);
    if (arg.starts_with("--reference=")) e2e::ReferenceProgram() = arg.substr(12);
  }
  if (!testing::GTEST_FLAG(list_tests) && (converter.executable.empty() || e2e::ReferenceProgram().empty())) {
    std::fprintf(stderr, "usage: %s --exe=TEST_BUILD --reference=PRODUCT\n", argv[0]);
    return 2;
  }
  e2e::SetConverter(converter);
  return RUN_ALL_TESTS();
}
