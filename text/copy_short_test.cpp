#include "text/copy_short.h"

#include <gtest/gtest.h>

#include <string>

#include "text/text_arena.h"

namespace quillstem {
namespace {

// Distinct bytes, so that a byte copied from the wrong place shows.
std::string Sample(std::size_t size) {
  std::string text(size, '\0');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(1 + i % 251);
  return text;
}

TEST(CopyShortTest, EveryLengthIsCopiedExactly) {
  for (std::size_t size = 0; size <= 100; ++size) {
    SCOPED_TRACE(size);
    const std::string text = Sample(size);
    std::string out(size + 2, '#');
    EXPECT_EQ(CopyShort(text, out.data() + 1), out.data() + 1 + size);
    EXPECT_EQ(out, "#" + text + "#");
  }
}

// A padded copy may write up to kCopyPadding bytes past the copy's end, but
// the copy itself is exact and it returns where the copy ends.
TEST(CopyPaddedTest, EveryLengthIsCopiedExactly) {
  TextArena texts;
  for (std::size_t size = 0; size <= 100; ++size) {
    SCOPED_TRACE(size);
    const PaddedText text = texts.Keep({Sample(size)});
    std::string out(1 + size + kCopyPadding, '#');
    EXPECT_EQ(CopyPadded(text, out.data() + 1), out.data() + 1 + size);
    EXPECT_EQ(out.substr(0, 1 + size), "#" + std::string(text.view()));
  }
}

// An empty text may have no bytes at all behind it, not even padding.
TEST(CopyPaddedTest, AnEmptyTextIsNotRead) {
  std::string out(1 + kCopyPadding, '#');
  EXPECT_EQ(CopyPadded(PaddedText(), out.data()), out.data());
  EXPECT_EQ(out, std::string(1 + kCopyPadding, '#'));
}

TEST(CopyPaddedTest, ShortTextsIncludingEmptyOnes) {
  static constexpr PaddedLiteral kPrefix("qs_");
  for (std::size_t size = 0; size <= 3; ++size) {
    SCOPED_TRACE(size);
    std::string out(1 + ShortPaddedText::kLongest, '#');
    EXPECT_EQ(CopyPadded(kPrefix.Short(size), out.data() + 1), out.data() + 1 + size);
    EXPECT_EQ(out.substr(0, 1 + size), "#" + std::string("qs_").substr(0, size));
  }
  std::string out(1 + ShortPaddedText::kLongest, '#');
  EXPECT_EQ(CopyPadded(ShortPaddedText(), out.data() + 1), out.data() + 1);
  EXPECT_EQ(out[0], '#');
}

// A part of a padded text is padded too.
TEST(PaddedTextTest, PartsReadAsTheirCodes) {
  static constexpr PaddedLiteral kWord("CStringNative");
  const PaddedText word = kWord;
  EXPECT_EQ(word.substr(1), "StringNative");
  EXPECT_EQ(word.substr(1, 6), "String");
  EXPECT_EQ(word.substr(13), "");
  EXPECT_EQ(word.substr(2, 100), "tringNative");
}

}  // namespace
}  // namespace quillstem
