#include "text/case_tables.h"

#include <gtest/gtest.h>

#include "text/text.h"

namespace quillstem {
namespace {

char16_t Lower(char16_t code) { return ToLowerCase(Text(1, code)).at(0); }
char16_t Upper(char16_t code) { return ToUpperCase(Text(1, code)).at(0); }

// What a declarations file can hold is one byte per character, so the whole
// Latin-1 range is checked code by code against the rules it must follow.
char16_t ExpectedLatin1Lower(char16_t code) {
  const bool shifted = (code >= 65 && code <= 90) || (code >= 192 && code <= 214) || (code >= 216 && code <= 222);
  return shifted ? static_cast<char16_t>(code + 32) : code;
}

char16_t ExpectedLatin1Upper(char16_t code) {
  if (code == 181) return 924;
  if (code == 255) return 376;
  const bool shifted = (code >= 97 && code <= 122) || (code >= 224 && code <= 246) || (code >= 248 && code <= 254);
  return shifted ? static_cast<char16_t>(code - 32) : code;
}

TEST(CaseMappingTest, Latin1LowerCase) {
  for (char16_t code = 0; code <= 255; ++code) {
    EXPECT_EQ(Lower(code), ExpectedLatin1Lower(code)) << "code " << int{code};
  }
}

TEST(CaseMappingTest, Latin1UpperCase) {
  for (char16_t code = 0; code <= 255; ++code) {
    EXPECT_EQ(Upper(code), ExpectedLatin1Upper(code)) << "code " << int{code};
  }
}

TEST(CaseMappingTest, WholeTextsKeepTheirLength) {
  EXPECT_EQ(ToUpperCase(u"dxCreate\u00DF\u00FF9_"), u"DXCREATE\u00DF\u01789_");
  EXPECT_EQ(ToLowerCase(u".LIB \"X\u00C9\""), u".lib \"x\u00E9\"");
  EXPECT_EQ(ToUpperCase(u""), u"");
}

struct BeyondLatin1 {
  char16_t code;
  char16_t lower;
  char16_t upper;
};

TEST(CaseMappingTest, BeyondLatin1) {
  const BeyondLatin1 cases[] = {
      // Digraphs: lower case goes to the small form, upper case to the title form.
      {0x01C4, 0x01C6, 0x01C5},
      {0x01C5, 0x01C6, 0x01C5},
      {0x01C6, 0x01C6, 0x01C5},
      {0x01C7, 0x01C9, 0x01C8},
      {0x01C8, 0x01C9, 0x01C8},
      {0x01C9, 0x01C9, 0x01C8},
      {0x01CA, 0x01CC, 0x01CB},
      {0x01CB, 0x01CC, 0x01CB},
      {0x01CC, 0x01CC, 0x01CB},
      {0x01F1, 0x01F3, 0x01F2},
      {0x01F2, 0x01F3, 0x01F2},
      {0x01F3, 0x01F3, 0x01F2},
      {0x0178, 0x00FF, 0x0178},
      {0x0130, 0x0069, 0x0130},  // dotted capital I lowers to plain i
      {0x0131, 0x0131, 0x0049},  // dotless small i uppers to plain I
      {0x017F, 0x017F, 0x0053},  // long s
      {0x1E9E, 0x00DF, 0x1E9E},  // capital sharp s, new in 5.1
      {0x0391, 0x03B1, 0x0391},  // Greek alpha
      {0x03B1, 0x03B1, 0x0391},
      {0x03C2, 0x03C2, 0x03A3},  // final sigma
      {0x0386, 0x03AC, 0x0386},
      {0x0410, 0x0430, 0x0410},  // Cyrillic A
      {0x0430, 0x0430, 0x0410},
      {0x0401, 0x0451, 0x0401},
      {0x0451, 0x0451, 0x0401},
      {0x2C6F, 0x0250, 0x2C6F},  // turned A: both letters are 5.1
      {0x0250, 0x0250, 0x2C6F},
      {0xFF21, 0xFF41, 0xFF21},  // fullwidth A
      {0xFF41, 0xFF41, 0xFF21},
      {0x4E00, 0x4E00, 0x4E00},  // no case at all
      {0xFFFF, 0xFFFF, 0xFFFF},
  };
  for (const BeyondLatin1& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "U+" << int{c.code});
    EXPECT_EQ(Lower(c.code), c.lower);
    EXPECT_EQ(Upper(c.code), c.upper);
  }
}

TEST(CaseMappingTest, MappingsFromAfterUnicode51AreAbsent) {
  const BeyondLatin1 cases[] = {
      {0x2C70, 0x2C70, 0x2C70},  // capital turned alpha, 5.2
      {0x0252, 0x0252, 0x0252},  // its small letter is 1.1 but has no partner yet
      {0x0524, 0x0524, 0x0524},  // Cyrillic pe with descender, 5.2
      {0x0525, 0x0525, 0x0525},
      {0x2C7E, 0x2C7E, 0x2C7E},  // capital s with swash tail, 5.2
      {0x023F, 0x023F, 0x023F},
      {0xA7AA, 0xA7AA, 0xA7AA},  // capital h with hook, 6.1
      {0x0266, 0x0266, 0x0266},
      {0x0265, 0x0265, 0x0265},  // its capital turned h is 6.0
      {0x13A0, 0x13A0, 0x13A0},  // Cherokee got small letters in 8.0
      {0x03F3, 0x03F3, 0x03F3},  // Greek capital yot is 7.0
      {0x10D0, 0x10D0, 0x10D0},  // Georgian capitals of 11.0 are no title case
  };
  for (const BeyondLatin1& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "U+" << int{c.code});
    EXPECT_EQ(Lower(c.code), c.lower);
    EXPECT_EQ(Upper(c.code), c.upper);
  }
}

class CaseTableTest : public testing::TestWithParam<std::span<const CaseMapping> (*)()> {};

// MapCase searches by halves: an entry out of order would silently not be found.
TEST_P(CaseTableTest, SortedStrictlyByFrom) {
  const std::span<const CaseMapping> table = GetParam()();
  ASSERT_FALSE(table.empty());
  for (std::size_t i = 1; i < table.size(); ++i) {
    EXPECT_LT(table[i - 1].from, table[i].from) << "entry " << i;
  }
}

TEST_P(CaseTableTest, EveryEntryIsFound) {
  const std::span<const CaseMapping> table = GetParam()();
  for (const CaseMapping& entry : table) {
    EXPECT_EQ(MapCase(table, entry.from), entry.to) << "from " << int{entry.from};
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, CaseTableTest, testing::Values(&LowerCaseTable, &TitleCaseTable));

TEST(CaseMappingTest, MapCaseOnAHandMadeTable) {
  const CaseMapping table[] = {{10, 20}, {30, 40}, {50, 60}};
  EXPECT_EQ(MapCase(table, 10), 20);
  EXPECT_EQ(MapCase(table, 50), 60);
  EXPECT_EQ(MapCase(table, 30), 40);
  EXPECT_EQ(MapCase(table, 9), 9);
  EXPECT_EQ(MapCase(table, 31), 31);
  EXPECT_EQ(MapCase(table, 51), 51);
  EXPECT_EQ(MapCase({}, 10), 10);
}

}  // namespace
}  // namespace quillstem
