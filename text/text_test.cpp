/*
 * Checks trimming, splitting, joining and UTF-8 encoding of texts whose codes are single chars,
 * mostly through tables of input and expected result. Cases sit at the edges: codes 32 and 33,
 * empty texts, separators at either end, codes 127 and 128. The table loops name the failing input
 * through SCOPED_TRACE or a streamed code.
 */
#include "text/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillstem {
namespace {

using namespace std::string_view_literals;

TEST(TrimBlanksTest, RemovesEveryCodeUpTo32AtBothEnds) {
  struct Case {
    TextView text;
    TextView expected;
  };
  // The sv suffix takes the length from the literal, so codes after a \0 stay in the case.
  // Literals such as "\x7F" "a" are split because a hex escape would otherwise take the a as
  // another digit.
  const Case cases[] = {
      {"  a b  ", "a b"},
      {"\0\t\r\n\x1F a\tb \x01\0"sv, "a\tb"},
      {"\x7F"
       "a"
       "\x7F",
       "\x7F"
       "a"
       "\x7F"},  // DEL is not a blank
      {"\xA0"
       "a"
       "\xA0",
       "\xA0"
       "a"
       "\xA0"},  // nor is the no-break space
      {"\x21", "\x21"},
      {" \t\r\n\0 \x20"sv, ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(TrimBlanks(c.text), c.expected);
  }
}

TEST(TrimBlanksTest, EveryControlCodeIsABlank) {
  for (char code = 0; code <= 32; ++code) {
    const Text text = {code, 'x', code};
    EXPECT_EQ(TrimBlanks(text), "x") << "code " << int{code};
  }
}

// The pieces are views, so the text passed in must outlive the result.
std::vector<TextView> Split(TextView text, TextView separator) {
  std::vector<TextView> pieces;
  SplitAt(text, separator, pieces);
  return pieces;
}

TEST(SplitAtTest, KSeparatorsGiveKPlusOnePieces) {
  struct Case {
    TextView text;
    std::vector<TextView> pieces;
  };
  const Case cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"a", {"a"}},
      {"", {""}},
      {",", {"", ""}},
      {",a", {"", "a"}},
      {"a,", {"a", ""}},
      {"a,,b", {"a", "", "b"}},
      {" a , b ", {" a ", " b "}},  // pieces are not trimmed
      {",,,", {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(Split(c.text, ","), c.pieces);
  }
}

TEST(SplitAtTest, LongerSeparatorIsMatchedWhole) {
  // The comma in "b,c" has no space after it and stays in its piece; the final ", " leaves an
  // empty last piece.
  EXPECT_EQ(Split("a, b,c, ", ", "), (std::vector<TextView>{"a", "b,c", ""}));
}

// An empty separator occurs nowhere; splitting at it must not loop for ever.
TEST(SplitAtTest, EmptySeparatorGivesTheWholeText) { EXPECT_EQ(Split("abc", ""), (std::vector<TextView>{"abc"})); }

TEST(SplitAtTest, PiecesOfAnEarlierSplitAreReplaced) {
  std::vector<TextView> pieces = {"left", "over", "from", "before"};
  SplitAt("x,y", ",", pieces);
  EXPECT_EQ(pieces, (std::vector<TextView>{"x", "y"}));
}

TEST(JoinTest, ConcatenatesInOrder) {
  EXPECT_EQ(Join({"ab", "", "c", "de"}), "abcde");
  EXPECT_EQ(Join({}), "");
}

TEST(ToUtf8Test, EncodesCodesFrom128InTwoBytes) {
  struct Case {
    char code;
    std::string_view bytes;
  };
  // The cases straddle both changes of form: 0x7F is the last one-byte code, and the lead byte
  // goes from C2 to C3 between 0xBF and 0xC0.
  const Case cases[] = {
      {'\x01', "\x01"},     {'\x7F', "\x7F"},     {'\x80', "\xC2\x80"}, {'\xBF', "\xC2\xBF"},
      {'\xC0', "\xC3\x80"}, {'\xE9', "\xC3\xA9"}, {'\xFF', "\xC3\xBF"},
  };
  for (const Case& c : cases) {
    // Where char is signed, a plain int{c.code} would print 0x80 as -128.
    EXPECT_EQ(ToUtf8(Text(1, c.code)), c.bytes) << "code " << int{static_cast<unsigned char>(c.code)};
  }
  EXPECT_EQ(ToUtf8("a\xE9z"), "a\xC3\xA9z");
  EXPECT_EQ(ToUtf8(""), "");
}

}  // namespace
}  // namespace quillstem
