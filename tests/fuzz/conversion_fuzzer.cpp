// One fuzz input is one declarations file, converted twice in memory:
//
//  1. as the program reads a file: the recorded size is the input's size and
//     the source hands everything over at once;
//  2. as a file shortened after it was opened: the recorded size is larger
//     than the input (chosen by the input's last byte) and the source hands
//     the bytes over in small pieces (their size chosen by the first byte),
//     so lines also straddle refills of the reader's buffer.
//
// Both must end, and both must come out exactly alike: a source that dries up
// early only ends the last line, which is where the input ends anyway.
//
//  3. with the faults a machine throws at a run: the input's second and third
//     bytes choose which outputs fail to open, which read, write or close
//     fails and where, whether memory runs out, and from which line on the
//     console refuses. The run must end the way the first fault that struck
//     says, and leave files and console holding the start of what the
//     fault-free run left.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/conversion.h"
#include "base/fatal_error.h"
#include "tests/support/memory_files.h"

namespace {

using namespace quillstem;

// Everything a run can show: console lines, how it ended, both files.
struct Outcome {
  std::vector<Text> console;
  RunEnding ending;
  std::optional<Text> fatal;
  std::optional<std::string> glue;
  std::optional<std::string> module;

  bool operator==(const Outcome&) const = default;
};

// The very conversion the program runs, on files in memory.
Outcome Convert(MemoryFiles& files) {
  RecordedConsole console;
  const ConversionResult result = ConvertDeclarations(files, console);
  return {console.lines(), result.ending, result.fatalError, files.Output(kGlueName), files.Output(kModuleName)};
}

// From 1 to 64 bytes per read.
std::size_t PieceSize(std::uint8_t chooser) { return std::size_t{1} + chooser % 64u; }

// Always beyond the data: by one byte, by a few buffers' worth, or by as much
// as the size type holds.
std::uint64_t RecordedSizeBeyond(std::size_t size, std::uint8_t chooser) {
  if (chooser == 0xFF) return std::numeric_limits<std::uint64_t>::max();
  return std::uint64_t{size} + 1u + std::uint64_t{chooser} * 4099u;
}

[[noreturn]] void Fail(const char* what) {
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

bool StartsWith(const std::optional<std::string>& text, const std::optional<std::string>& whole) {
  if (!text) return true;
  return whole && whole->starts_with(*text);
}

// Which faults strike, from two bytes of the input.
struct FaultPlan {
  bool refuseGlue, refuseModule, failRead, failGlueWrite, failModuleWrite, moduleOutOfMemory, failGlueClose,
      failModuleClose, failConsole;
  std::size_t where;

  explicit FaultPlan(std::uint8_t what, std::uint8_t at)
      : refuseGlue(what & 1u),
        refuseModule(what & 2u),
        failRead(what & 4u),
        failGlueWrite(what & 8u),
        failModuleWrite((what & 16u) && !(at & 1u)),
        moduleOutOfMemory((what & 16u) && (at & 1u)),
        failGlueClose(what & 32u),
        failModuleClose(what & 64u),
        failConsole(what & 128u),
        where(at) {}

  void Inject(MemoryFiles& files, RecordedConsole& console) const {
    if (refuseGlue) files.RefuseOutput(kGlueName);
    if (refuseModule) files.RefuseOutput(kModuleName);
    if (failRead) files.FailReadAt(where * 67u);
    if (failGlueWrite) files.FailWritesAfter(kGlueName, where * 131u);
    if (failModuleWrite) files.FailWritesAfter(kModuleName, where * 37u);
    if (moduleOutOfMemory) files.RunOutOfMemoryAfter(kModuleName, where * 37u);
    if (failGlueClose) files.FailClose(kGlueName);
    if (failModuleClose) files.FailClose(kModuleName);
    if (failConsole) console.FailFromLine(where % 5u);
  }
};

// The fault-free outcome `expected` against one with `plan`'s faults.
void CheckFaultedRun(const Outcome& expected, const Outcome& got, const FaultPlan& plan, Fault firstFault,
                     bool consoleFailed) {
  if (!StartsWith(got.glue, expected.glue.value_or("")) || !StartsWith(got.module, expected.module.value_or(""))) {
    Fail("a fault left an output that is not the start of the fault-free one");
  }
  if (consoleFailed || firstFault != Fault::kNone) {
    if (got.ending != RunEnding::kFatal) Fail("a fault that struck did not end the run");
    // A fault throws where it strikes, so the console fails only when no
    // file fault came first, and a file fault only strikes first when the
    // console did not fail before it.
    TextView wanted = kStreamWriteError;
    if (!consoleFailed && firstFault == Fault::kRead) wanted = kStreamReadError;
    if (!consoleFailed && firstFault == Fault::kNoMemory) wanted = kOutOfMemory;
    if (got.fatal != Text(wanted)) Fail("a fault ended the run with the wrong text");
    if (!consoleFailed && firstFault == Fault::kRead && (got.glue || got.module)) {
      Fail("an output was opened after a failed read");
    }
    return;
  }
  if (!plan.refuseGlue && !plan.refuseModule) {
    // A write that fails while the run unwinds from its own fatal error
    // only shortens the files (checked above).
    if (got.console != expected.console || got.ending != expected.ending || got.fatal != expected.fatal) {
      Fail("faults that never struck first changed the outcome");
    }
    return;
  }
  // Only refused outputs: a parser error ends the run before they are opened.
  if (!expected.glue) {
    if (!(got == expected)) Fail("refused outputs changed a run that never opened them");
    return;
  }
  std::vector<Text> console = expected.console;
  if (expected.ending == RunEnding::kQuietly) console.resize(console.size() - std::size(kNoFunctionLines));
  if (plan.refuseGlue) console.emplace_back("Failed to write to C++ file!");
  if (plan.refuseModule) console.emplace_back("Failed to write to Monkey file!");
  const Outcome wanted{console, RunEnding::kWithNotice, std::nullopt,
                       plan.refuseGlue ? std::nullopt : std::optional<std::string>(""),
                       plan.refuseModule ? std::nullopt : std::optional<std::string>("")};
  if (!(got == wanted)) Fail("a refused output did not end the run as an open failure");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  MemoryFiles whole{std::string(bytes)};
  const Outcome expected = Convert(whole);

  const std::uint8_t first = size == 0 ? 0 : data[0];
  const std::uint8_t last = size == 0 ? 0 : data[size - 1];
  MemoryFiles shortened(std::string(bytes), PieceSize(first), RecordedSizeBeyond(size, last));
  const Outcome got = Convert(shortened);

  if (!(got == expected)) Fail("a shortened source changed the outcome of the conversion");

  const FaultPlan plan(size > 1 ? data[1] : 0, size > 2 ? data[2] : 0);
  MemoryFiles faulty(std::string(bytes), PieceSize(first));
  RecordedConsole console;
  plan.Inject(faulty, console);
  const ConversionResult result = ConvertDeclarations(faulty, console);
  const Outcome faulted{console.lines(), result.ending, result.fatalError, faulty.Output(kGlueName),
                        faulty.Output(kModuleName)};
  CheckFaultedRun(expected, faulted, plan, faulty.firstFault(), console.failed());
  return 0;
}
