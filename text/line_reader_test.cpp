#include "text/line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "text/memory_streams.h"

namespace quillstem {
namespace {

using namespace std::string_view_literals;

// Hands out its bytes in chunks of at most `chunk`, and counts what it gave.
// Guarded so that a reader which never reaches its end fails instead of hanging.
std::vector<Text> ReadAll(LineReader& reader, std::size_t limit = 1000) {
  std::vector<Text> lines;
  while (!reader.AtEnd() && lines.size() < limit) lines.push_back(reader.ReadLine());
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
    {"OneLineWithLineFeed", "abc\n"sv, {u"abc"}},
    {"LastLineWithoutLineFeed", "abc\ndef"sv, {u"abc", u"def"}},
    {"EmptyLinesKept", "\n\na\n\n"sv, {u"", u"", u"a", u""}},
    {"LoneLineFeed", "\n"sv, {u""}},
    {"CrLfAsLf", "a\r\nb\r\n"sv, {u"a", u"b"}},
    {"CrDroppedAnywhere", "\ra\rb\r\n\r"sv, {u"ab", u""}},
    {"CrOnlyFileIsOneLine", "one\rtwo\rthree\r"sv, {u"onetwothree"}},
    {"ZeroByteEndsALine", "a\0b\0\0c"sv, {u"a", u"b", u"", u"c"}},
    {"ZeroByteAtTheEnd", "a\0"sv, {u"a"}},
    {"HighBytesKeepTheirCodes", "\x80\xA0\xE9\xFF\n"sv, {u"\u0080\u00A0\u00E9\u00FF"}},
    {"Bom", "\xEF\xBB\xBF.lib\n"sv, {u"\u00EF\u00BB\u00BF.lib"}},
};

class LineReaderLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(LineReaderLinesTest, WholeBuffer) { EXPECT_EQ(ReadAll(GetParam().bytes), GetParam().lines); }

TEST_P(LineReaderLinesTest, OneByteAtATime) { EXPECT_EQ(ReadAll(GetParam().bytes, 1), GetParam().lines); }

TEST_P(LineReaderLinesTest, ThreeBytesAtATime) { EXPECT_EQ(ReadAll(GetParam().bytes, 3), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(Files, LineReaderLinesTest, testing::ValuesIn(kLinesCases),
                         [](const testing::TestParamInfo<LinesCase>& param_info) { return std::string(param_info.param.name); });

TEST(LineReaderTest, EmptyFileIsAtItsEndAtOnce) {
  MemorySource source("");
  const LineReader reader(source, 0);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(LineReaderTest, AtEndRightAfterAFinalLineFeed) {
  MemorySource source("a\nb\n");
  LineReader reader(source, 4);
  EXPECT_EQ(reader.ReadLine(), u"a");
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(), u"b");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(LineReaderTest, LinesLongerThanAnyBuffer) {
  const std::string first(200000, 'x');
  const std::string second(70000, 'y');
  const std::vector<Text> lines = ReadAll(first + "\r\n" + second);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], Text(first.size(), u'x'));
  EXPECT_EQ(lines[1], Text(second.size(), u'y'));
}

TEST(LineReaderTest, LineFeedOnABufferBoundary) {
  // A line feed as the last byte of one fill, and as the first of the next.
  for (const std::size_t at : {std::size_t{65535}, std::size_t{65536}, std::size_t{65537}}) {
    std::string bytes(at, 'a');
    bytes += "\nb";
    const std::vector<Text> lines = ReadAll(bytes);
    ASSERT_EQ(lines.size(), 2u) << at;
    EXPECT_EQ(lines[0].size(), at);
    EXPECT_EQ(lines[1], u"b");
  }
}

TEST(LineReaderTest, ConsumesNoMoreThanTheRecordedSize) {
  MemorySource source("abc\ndef\nghi\n");
  LineReader reader(source, 6);
  EXPECT_EQ(ReadAll(reader), (std::vector<Text>{u"abc", u"de"}));
  EXPECT_EQ(source.given(), 6u);
}

TEST(LineReaderTest, ShortenedFileEndsTheReading) {
  // The file held 100 bytes when it was opened but only 6 can be read now.
  MemorySource source("abc\nde");
  LineReader reader(source, 100);
  const std::vector<Text> lines = ReadAll(reader);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(lines, (std::vector<Text>{u"abc", u"de"}));
}

TEST(LineReaderTest, ShortenedToNothingEndsTheReading) {
  MemorySource source("");
  LineReader reader(source, 10);
  const std::vector<Text> lines = ReadAll(reader);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_LE(lines.size(), 1u);
  for (const Text& line : lines) EXPECT_EQ(line, u"");
}

TEST(LineReaderTest, ShortenedAfterAFinalLineFeedEndsTheReading) {
  MemorySource source("abc\n", 1);
  LineReader reader(source, 5);
  const std::vector<Text> lines = ReadAll(reader);
  EXPECT_TRUE(reader.AtEnd());
  ASSERT_GE(lines.size(), 1u);
  EXPECT_LE(lines.size(), 2u);
  EXPECT_EQ(lines[0], u"abc");
}

}  // namespace
}  // namespace quillstem
