#include "text/line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/memory_streams.h"

namespace quillstem {
namespace {

using namespace std::string_view_literals;

// Hands out its bytes in chunks of at most `chunk`, and counts what it gave.
// Guarded so that a reader which never reaches its end fails instead of hanging.
std::vector<Text> ReadAll(LineReader& reader, std::size_t limit = 1000) {
  std::vector<Text> lines;
  while (!reader.AtEnd() && lines.size() < limit) lines.emplace_back(reader.ReadLine());
  return lines;
}

std::vector<Text> ReadAll(std::string_view bytes, std::size_t chunk = SIZE_MAX) {
  MemorySource source(bytes, chunk);
  LineReader reader(source, bytes.size());
  return ReadAll(reader);
}

struct LinesCase {
  const char* name;
  std::string_view bytes;
  std::vector<Text> lines;
};

const LinesCase kLinesCases[] = {
    {"Empty", ""sv, {}},
    {"OneLineWithLineFeed", "abc\n"sv, {"abc"}},
    {"LastLineWithoutLineFeed", "abc\ndef"sv, {"abc", "def"}},
    {"EmptyLinesKept", "\n\na\n\n"sv, {"", "", "a", ""}},
    {"LoneLineFeed", "\n"sv, {""}},
    {"CrLfAsLf", "a\r\nb\r\n"sv, {"a", "b"}},
    {"CrDroppedAnywhere", "\ra\rb\r\n\r"sv, {"ab", ""}},
    {"CrOnlyFileIsOneLine", "one\rtwo\rthree\r"sv, {"onetwothree"}},
    {"ZeroByteEndsALine", "a\0b\0\0c"sv, {"a", "b", "", "c"}},
    {"ZeroByteAtTheEnd", "a\0"sv, {"a"}},
    {"HighBytesKeepTheirCodes", "\x80\xA0\xE9\xFF\n"sv, {"\x80\xA0\xE9\xFF"}},
    {"Bom", "\xEF\xBB\xBF.lib\n"sv, {"\xEF\xBB\xBF.lib"}},
    // Every other control code is a character of the line, wherever it
    // stands in a word of eight bytes.
    {"OtherControlCodesStay",
     "\t\x01\x0B\x0C\x0E\x1F a\tb\x7F\x0B\n\x0C\n"sv,
     {"\t\x01\x0B\x0C\x0E\x1F a\tb\x7F\x0B", "\x0C"}},
    {"LongLinesWithCrLf",
     "0123456789abcdef0123\r\n0123456789abcdef01234567\r\n"sv,
     {"0123456789abcdef0123", "0123456789abcdef01234567"}},
};

class LineReaderLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(LineReaderLinesTest, WholeBuffer) { EXPECT_EQ(ReadAll(GetParam().bytes), GetParam().lines); }

TEST_P(LineReaderLinesTest, OneByteAtATime) { EXPECT_EQ(ReadAll(GetParam().bytes, 1), GetParam().lines); }

TEST_P(LineReaderLinesTest, ThreeBytesAtATime) { EXPECT_EQ(ReadAll(GetParam().bytes, 3), GetParam().lines); }

// A line taken where it lies: whatever part of its start the caller has
// seen, SkipLine leaves the reader where ReadLine would have, refills, carriage
// returns and all.
TEST_P(LineReaderLinesTest, SkipLineEndsWhereReadLineEnds) {
  const LinesCase& c = GetParam();
  for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, SIZE_MAX}) {
    for (std::size_t skipped = 0; skipped < c.lines.size(); ++skipped) {
      for (const std::size_t seen : {std::size_t{0}, std::size_t{1}, std::size_t{2}, SIZE_MAX}) {
        MemorySource source(c.bytes, chunk);
        LineReader reader(source, c.bytes.size());
        std::vector<Text> lines;
        for (std::size_t i = 0; !reader.AtEnd() && i < 1000; ++i) {
          if (i != skipped) {
            lines.emplace_back(reader.ReadLine());
            continue;
          }
          // No more than the buffered bytes before the first code that may
          // end or change the line.
          const TextView rest = reader.Buffered();
          const std::size_t count = std::min({seen, rest.size(), rest.find_first_of("\n\r\0"sv)});
          reader.SkipLine(count);
        }
        std::vector<Text> expected = c.lines;
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(skipped));
        EXPECT_EQ(lines, expected) << "chunk " << chunk << ", line " << skipped << ", seen " << seen;
      }
    }
  }
}

TEST(LineReaderTest, NothingIsBufferedAtTheEnd) {
  MemorySource source("ab\n"sv);
  LineReader reader(source, 3);
  EXPECT_EQ(reader.Buffered(), "ab\n");
  reader.SkipLine(2);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.Buffered(), "");
}

INSTANTIATE_TEST_SUITE_P(Files, LineReaderLinesTest, testing::ValuesIn(kLinesCases),
                         [](const testing::TestParamInfo<LinesCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

TEST(LineReaderTest, EmptyFileIsAtItsEndAtOnce) {
  MemorySource source("");
  const LineReader reader(source, 0);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(LineReaderTest, AtEndRightAfterAFinalLineFeed) {
  MemorySource source("a\nb\n");
  LineReader reader(source, 4);
  EXPECT_EQ(reader.ReadLine(), "a");
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(), "b");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(LineReaderTest, LinesLongerThanAnyBuffer) {
  const std::string first(200000, 'x');
  const std::string second(70000, 'y');
  const std::vector<Text> lines = ReadAll(first + "\r\n" + second);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], Text(first.size(), 'x'));
  EXPECT_EQ(lines[1], Text(second.size(), 'y'));
}

TEST(LineReaderTest, LineFeedOnABufferBoundary) {
  // A line feed as the last byte of one fill, and as the first of the next.
  for (const std::size_t at : {std::size_t{65535}, std::size_t{65536}, std::size_t{65537}}) {
    std::string bytes(at, 'a');
    bytes += "\nb";
    const std::vector<Text> lines = ReadAll(bytes);
    ASSERT_EQ(lines.size(), 2u) << at;
    EXPECT_EQ(lines[0].size(), at);
    EXPECT_EQ(lines[1], "b");
  }
}

TEST(LineReaderTest, ConsumesNoMoreThanTheRecordedSize) {
  MemorySource source("abc\ndef\nghi\n");
  LineReader reader(source, 6);
  EXPECT_EQ(ReadAll(reader), (std::vector<Text>{"abc", "de"}));
  EXPECT_EQ(source.given(), 6u);
}

TEST(LineReaderTest, ShortenedFileEndsTheReading) {
  // The file held 100 bytes when it was opened but only 6 can be read now.
  MemorySource source("abc\nde");
  LineReader reader(source, 100);
  const std::vector<Text> lines = ReadAll(reader);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(lines, (std::vector<Text>{"abc", "de"}));
}

TEST(LineReaderTest, ShortenedToNothingEndsTheReading) {
  MemorySource source("");
  LineReader reader(source, 10);
  const std::vector<Text> lines = ReadAll(reader);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_LE(lines.size(), 1u);
  for (const Text& line : lines) EXPECT_EQ(line, "");
}

TEST(LineReaderTest, ShortenedAfterAFinalLineFeedEndsTheReading) {
  MemorySource source("abc\n", 1);
  LineReader reader(source, 5);
  const std::vector<Text> lines = ReadAll(reader);
  EXPECT_TRUE(reader.AtEnd());
  ASSERT_GE(lines.size(), 1u);
  EXPECT_LE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "abc");
}

}  // namespace
}  // namespace quillstem
