#include "text/byte_search.h"

#include <gtest/gtest.h>

#include <string>

namespace quillstem {
namespace {

std::size_t NaiveFirstOf(const std::string& text, const std::string& targets) {
  const std::size_t found = text.find_first_of(targets);
  return found == std::string::npos ? text.size() : found;
}

// Every length from empty to past three words, the target at every position,
// with neighbours that trouble a word-at-a-time search: bytes one above and
// below each target (a borrow or a carry across bytes), 0x80 and 0xFF.
TEST(ByteSearchTest, FindsTheFirstTargetAtEveryPositionAndLength) {
  const std::string targets("\n\0\r:", 4);
  const std::string fillers(
      "\x0B\x01\x0C\x0E\x39\x3B\x80\xFF"
      "a",
      9);
  for (std::size_t length = 0; length <= 26; ++length) {
    for (char filler : fillers) {
      const std::string text(length, filler);
      SCOPED_TRACE(testing::Message() << "length " << length << ", filler " << int(filler));
      for (char target : targets) {
        if (target != filler) {
          EXPECT_EQ(FindByte(text.data(), text.size(), target), length);
        }
        for (std::size_t at = 0; at < length; ++at) {
          std::string marked = text;
          marked[at] = target;
          if (at + 1 < length) marked[length - 1] = target;  // a later one must not win
          EXPECT_EQ(FindByte(marked.data(), marked.size(), target), NaiveFirstOf(marked, std::string(1, target)));
        }
      }
    }
  }
}

// The bytes past the end of the text are never taken for a match.
TEST(ByteSearchTest, LooksNoFurtherThanItsSize) {
  const std::string text = "abc,def,";
  for (std::size_t size = 0; size <= 3; ++size) EXPECT_EQ(FindByte(text.data(), size, ','), size);
  EXPECT_EQ(FindByte(text.data() + 4, 3, ','), 3u);
  EXPECT_EQ(FindByte(text.data() + 4, 4, ','), 3u);
}

// Every code below the limit counts, none from it on; 0x80 and above (high
// bit set) are never taken for small ones.
TEST(ByteSearchTest, FlagBytesBelowFlagsExactlyTheCodesUnderItsLimit) {
  for (int code = 0; code < 256; ++code) {
    for (std::size_t at = 0; at < 8; ++at) {
      std::string text(8, 'a');
      text[at] = static_cast<char>(code);
      SCOPED_TRACE(testing::Message() << "code " << code << " at " << at);
      const std::uint64_t flags = FlagBytesBelow<14>(LoadWord(text.data()));
      if (code < 14) {
        ASSERT_NE(flags, 0u);
        EXPECT_EQ(FirstFlaggedByte(flags), at);
      } else {
        EXPECT_EQ(flags, 0u);
      }
    }
  }
}

}  // namespace
}  // namespace quillstem
