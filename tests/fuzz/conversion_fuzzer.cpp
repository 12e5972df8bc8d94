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
#include "decls/reader.h"
#include "text/fatal_error.h"
#include "text/line_reader.h"
#include "text/line_writer.h"
#include "text/memory_streams.h"

namespace {

using namespace quillstem;

// Everything a run can show: console lines, the fatal error, both files.
struct Outcome {
  std::vector<Text> console;
  std::optional<WriteOutcome> written;
  std::optional<Text> fatal;
  std::string glue;
  std::string binding;

  bool operator==(const Outcome&) const = default;
};

// As the driver runs it, less the files: a fatal error while reading means
// the outputs are never started; one while writing keeps what was written.
Outcome Convert(ByteSource& source, std::uint64_t recordedSize) {
  Outcome outcome;
  MemorySink glueSink;
  MemorySink bindingSink;
  try {
    std::optional<FunctionList> list;
    LineReader reader(source, recordedSize);
    outcome.console = ReadDeclarations(reader, list);
    LineWriter glue(glueSink);
    LineWriter binding(bindingSink);
    outcome.written = WriteBindings(glue, binding, list);
    glue.Flush();
    binding.Flush();
  } catch (const FatalError& error) {
    outcome.fatal = error.message();
  }
  outcome.glue = glueSink.bytes();
  outcome.binding = bindingSink.bytes();
  return outcome;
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

  MemorySource whole(bytes, size);
  const Outcome expected = Convert(whole, size);

  const std::uint8_t first = size == 0 ? 0 : data[0];
  const std::uint8_t last = size == 0 ? 0 : data[size - 1];
  MemorySource shortened(bytes, PieceSize(first));
  const Outcome got = Convert(shortened, RecordedSizeBeyond(size, last));

  if (!(got == expected)) {
    std::fputs("a shortened source changed the outcome of the conversion\n", stderr);
    std::abort();
  }
  return 0;
}
