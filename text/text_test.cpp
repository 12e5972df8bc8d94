#include "text/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillstem {
namespace {

using namespace std::string_view_literals;

TEST(FindTextTest, PositionsAreOneBasedAndZeroMeansNotFound) {
  struct Case {
    TextView text;
    TextView part;
    std::ptrdiff_t start;
    std::ptrdiff_t found;
  };
  const Case cases[] = {
      {u"a(b(c", u"(", 1, 2},
      {u"a(b(c", u"(", 2, 2},  // an occurrence at the start position counts
      {u"a(b(c", u"(", 3, 4},
      {u"a(b(c", u"(", 5, 0},
      {u"(ab", u"(", 0, 1},    // a start below 1 counts as 1
      {u"(ab", u"(", -7, 1},
      {u"abc", u"c", 3, 3},
      {u"abc", u"c", 4, 0},    // one past the end
      {u"abc", u"c", 99, 0},
      {u"abc", u"x", 1, 0},
      {u"", u"x", 1, 0},
      {u"aXa", u"x", 1, 0},    // case-sensitive
      {u"a::b", u"::", 1, 2},
      {u"abab", u"ab", 2, 3},
      {u"aba", u"ab", 2, 0},   // must fit completely
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(Join({c.text, u" / ", c.part})) + " from " + std::to_string(c.start));
    EXPECT_EQ(FindText(c.text, c.part, c.start), c.found);
  }
}

TEST(FindTextTest, StartDefaultsToTheFirstPosition) { EXPECT_EQ(FindText(u"x:y:z", u":"), 2); }

TEST(LeftPartTest, TakesAtMostNCharacters) {
  EXPECT_EQ(LeftPart(u"abcd", 2), u"ab");
  EXPECT_EQ(LeftPart(u"abcd", 4), u"abcd");
  EXPECT_EQ(LeftPart(u"abcd", 50), u"abcd");
  EXPECT_EQ(LeftPart(u"abcd", 0), u"");
  EXPECT_EQ(LeftPart(u"abcd", -1), u"");
  EXPECT_EQ(LeftPart(u"", 3), u"");
}

TEST(MiddlePartTest, CountsFromOneAndStopsAtTheEnd) {
  struct Case {
    std::ptrdiff_t p;
    std::ptrdiff_t n;
    TextView expected;
  };
  const Case cases[] = {
      {1, -1, u"abcd"}, {2, -1, u"bcd"}, {4, -1, u"d"},  {5, -1, u""}, {6, -1, u""},
      {2, 2, u"bc"},    {2, 0, u""},     {3, 10, u"cd"}, {4, 1, u"d"}, {5, 1, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p) + "," + std::to_string(c.n));
    EXPECT_EQ(MiddlePart(u"abcd", c.p, c.n), c.expected);
  }
  EXPECT_EQ(MiddlePart(u"abcd", 3), u"cd");  // the default is up to the end
  EXPECT_EQ(MiddlePart(u"", 1, -1), u"");
}

TEST(TrimBlanksTest, RemovesEveryCodeUpTo32AtBothEnds) {
  struct Case {
    TextView text;
    TextView expected;
  };
  const Case cases[] = {
      {u"  a b  ", u"a b"},
      {u"\0\t\r\n\x1F a\tb \x01\0"sv, u"a\tb"},
      {u"\x7F" u"a" u"\x7F", u"\x7F" u"a" u"\x7F"},  // DEL is not a blank
      {u"\xA0" u"a" u"\xA0", u"\xA0" u"a" u"\xA0"},  // nor is the no-break space
      {u"\x21", u"\x21"},
      {u" \t\r\n\0 \x20"sv, u""},
      {u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(TrimBlanks(c.text), c.expected);
  }
}

TEST(TrimBlanksTest, EveryControlCodeIsABlank) {
  for (char16_t code = 0; code <= 32; ++code) {
    const Text text = {code, u'x', code};
    EXPECT_EQ(TrimBlanks(text), u"x") << "code " << int{code};
  }
}

TEST(ReplaceAllTest, ScansOnceFromLeftToRight) {
  struct Case {
    TextView text;
    TextView part;
    TextView replacement;
    TextView expected;
  };
  const Case cases[] = {
      {u"a%(b%, c%)", u"%", u":Int", u"a:Int(b:Int, c:Int)"},
      {u"aaa", u"a", u"aa", u"aaaaaa"},  // inserted text is not scanned again
      {u"a%", u"%", u"%%", u"a%%"},
      {u"aaa", u"aa", u"b", u"ba"},      // occurrences never overlap
      {u"aaaa", u"aa", u"b", u"bb"},
      {u"abc", u"x", u"y", u"abc"},
      {u"abc", u"b", u"", u"ac"},
      {u"", u"%", u":Int", u""},
      {u"%", u"%", u":Int", u":Int"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(Join({c.text, u" / ", c.part, u" / ", c.replacement})));
    EXPECT_EQ(ReplaceAll(c.text, c.part, c.replacement), c.expected);
  }
}

TEST(SplitAtTest, KSeparatorsGiveKPlusOnePieces) {
  struct Case {
    TextView text;
    std::vector<TextView> pieces;
  };
  const Case cases[] = {
      {u"a,b,c", {u"a", u"b", u"c"}},
      {u"a", {u"a"}},
      {u"", {u""}},
      {u",", {u"", u""}},
      {u",a", {u"", u"a"}},
      {u"a,", {u"a", u""}},
      {u"a,,b", {u"a", u"", u"b"}},
      {u" a , b ", {u" a ", u" b "}},  // pieces are not trimmed
      {u",,,", {u"", u"", u"", u""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(SplitAt(c.text, u","), c.pieces);
  }
}

TEST(SplitAtTest, LongerSeparatorIsMatchedWhole) {
  EXPECT_EQ(SplitAt(u"a, b,c, ", u", "), (std::vector<TextView>{u"a", u"b,c", u""}));
}

// An empty separator occurs nowhere; splitting at it must not loop for ever.
TEST(SplitAtTest, EmptySeparatorGivesTheWholeText) {
  EXPECT_EQ(SplitAt(u"abc", u""), (std::vector<TextView>{u"abc"}));
}

TEST(JoinTest, ConcatenatesInOrder) {
  EXPECT_EQ(Join({u"ab", u"", u"c", u"de"}), u"abcde");
  EXPECT_EQ(Join({}), u"");
}

TEST(ToUtf8Test, EncodesEachCodeInOneToThreeBytes) {
  struct Case {
    char16_t code;
    std::string_view bytes;
  };
  const Case cases[] = {
      {0x0001, "\x01"},
      {0x007F, "\x7F"},
      {0x0080, "\xC2\x80"},
      {0x00E9, "\xC3\xA9"},
      {0x00FF, "\xC3\xBF"},
      {0x07FF, "\xDF\xBF"},
      {0x0800, "\xE0\xA0\x80"},
      {0x20AC, "\xE2\x82\xAC"},
      {0xD800, "\xED\xA0\x80"},  // a lone surrogate is encoded by itself too
      {0xFFFF, "\xEF\xBF\xBF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf8(Text(1, c.code)), c.bytes) << "code " << int{c.code};
  }
  EXPECT_EQ(ToUtf8(u"a\u00E9\u20AC"), "a\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(ToUtf8(u""), "");
}

TEST(ToLowBytesTest, KeepsTheLowEightBitsOfEachCode) {
  const Text text = {u'A', 0x00FF, 0x0178, 0x039C, 0x0100, 0x0080};
  EXPECT_EQ(ToLowBytes(text), "A\xFF\x78\x9C\x00\x80"sv);
}

TEST(FromBytesTest, EveryByteBecomesTheSameCode) {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
  const Text text = FromBytes(bytes);
  ASSERT_EQ(text.size(), 256u);
  for (std::size_t i = 0; i < text.size(); ++i) EXPECT_EQ(text[i], i) << "byte " << i;
  EXPECT_EQ(ToLowBytes(text), bytes);
}

}  // namespace
}  // namespace quillstem
