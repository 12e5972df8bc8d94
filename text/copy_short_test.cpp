#include "text/copy_short.h"

#include <gtest/gtest.h>

#include <string>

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
  for (std::size_t size = 0; size <= 100; ++size) {
    SCOPED_TRACE(size);
    const std::string padded = Sample(size) + std::string(kCopyPadding, '~');
    const TextView text = TextView(padded).substr(0, size);
    std::string out(1 + size + kCopyPadding, '#');
    EXPECT_EQ(CopyPadded(PaddedText{text}, out.data() + 1), out.data() + 1 + size);
    EXPECT_EQ(out.substr(0, 1 + size), "#" + std::string(text));
  }
}

// An empty text may have no bytes at all behind it, not even padding.
TEST(CopyPaddedTest, AnEmptyTextIsNotRead) {
  std::string out(1 + kCopyPadding, '#');
  EXPECT_EQ(CopyPadded(PaddedText{TextView()}, out.data()), out.data());
  EXPECT_EQ(out, std::string(1 + kCopyPadding, '#'));
}

TEST(CopyPaddedTest, ShortTextsIncludingEmptyOnes) {
  const std::string padded = "qs_" + std::string(kCopyPadding, '\0');
  for (std::size_t size = 0; size <= 3; ++size) {
    SCOPED_TRACE(size);
    std::string out(1 + 16, '#');
    EXPECT_EQ(CopyPadded(ShortPaddedText{TextView(padded).substr(0, size)}, out.data() + 1), out.data() + 1 + size);
    EXPECT_EQ(out.substr(0, 1 + size), "#" + padded.substr(0, size));
  }
}

}  // namespace
}  // namespace quillstem
