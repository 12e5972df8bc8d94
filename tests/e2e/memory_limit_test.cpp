// A run that cannot get the memory it needs.
#include <gtest/gtest.h>

#include <string>

#include "build_kind.h"
#include "expect_run.h"
#include "sandbox.h"

namespace e2e {
namespace {

// A 64 MB line must be held whole, and the address space is capped below
// that: the program's own code and stack take a few megabytes.
TEST(MemoryLimit, RunningOutWhileReadingIsAFatalErrorThatLeavesTheOutputsAlone) {
  if (TheConverter().UnderWine()) GTEST_SKIP() << "Wine itself needs more address space than the cap leaves";
  if (kUnderAddressSanitizer) GTEST_SKIP() << "the sanitizer reserves terabytes of address space up front";
  const Sandbox sandbox;
  const std::string declarations(std::size_t{64} << 20, 'x');
  sandbox.WriteDeclarations(declarations);
  WriteBytes(sandbox.programFolder() / kGlueName, "earlier glue");
  WriteBytes(sandbox.programFolder() / kBindingName, "earlier module");

  ProcessRequest request;
  request.argv = {"prlimit", "--as=" + std::to_string(std::size_t{96} << 20)};
  ExpectRun(sandbox, sandbox.Run(request),
            {.exitStatus = 255,
             .stdoutBytes = "",
             .stderrBytes = "Out of memory",
             .glue = "earlier glue",
             .module = "earlier module",
             .declarations = declarations});
}

}  // namespace
}  // namespace e2e
