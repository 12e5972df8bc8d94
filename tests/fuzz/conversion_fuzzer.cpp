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
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/conversion.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  MemoryFiles whole{std::string(bytes)};
  const Outcome expected = Convert(whole);

  const std::uint8_t first = size == 0 ? 0 : data[0];
  const std::uint8_t last = size == 0 ? 0 : data[size - 1];
  MemoryFiles shortened(std::string(bytes), PieceSize(first), RecordedSizeBeyond(size, last));
  const Outcome got = Convert(shortened);

  if (!(got == expected)) {
    std::fputs("a shortened source changed the outcome of the conversion\n", stderr);
    std::abort();
  }
  return 0;
}
