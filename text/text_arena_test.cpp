#include "text/text_arena.h"

#include <gtest/gtest.h>

#include <string>

namespace quillstem {
namespace {

// A text far longer than a block moves to a larger one each time it runs
// out of room, and the blocks it leaves behind are given back: every text,
// the ones kept before it and the long one itself, must read as written.
TEST(TextArenaTest, TextsStayWholeWhileALongTextMovesOn) {
  TextArena texts;
  const TextView before = texts.Keep({"kept", " before"});
  std::string expected;
  texts.Begin();
  for (int i = 0; i < 1'000'000; ++i) {
    const std::string piece = "piece" + std::to_string(i) + ",";
    texts.Append(piece);
    expected += piece;
  }
  texts.AppendRepeated(3, '_');
  expected += "___";
  const TextView longText = texts.Finish();
  const TextView after = texts.Keep({"kept after"});

  EXPECT_GT(longText.size(), std::size_t{8} << 20);  // past a 4 MiB block and its first successor
  EXPECT_EQ(longText, expected);
  EXPECT_EQ(before, "kept before");
  EXPECT_EQ(after, "kept after");
}

// A long text that starts in a block shared with earlier texts moves out
// of it, and the earlier texts keep their bytes there.
TEST(TextArenaTest, ABlockWithEarlierTextsIsKept) {
  TextArena texts;
  const TextView first = texts.Keep({"first"});
  texts.Begin();
  const std::string big(std::size_t{5} << 20, 'x');
  texts.Append("head ");
  texts.Append(big);
  texts.Append(big);
  const TextView longText = texts.Finish();
  EXPECT_EQ(first, "first");
  EXPECT_EQ(longText, "head " + big + big);
}

}  // namespace
}  // namespace quillstem
