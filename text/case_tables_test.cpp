#include "text/case_tables.h"

#include <gtest/gtest.h>

#include "text/text.h"

namespace quillstem {
namespace {

char Lower(int code) { return ToLowerCase(static_cast<char>(code)); }
char Upper(int code) { return ToUpperCase(static_cast<char>(code)); }

// Every code a text can hold is checked against the rules it must follow.
int ExpectedLower(int code) {
  const bool shifted = (code >= 65 && code <= 90) || (code >= 192 && code <= 214) || (code >= 216 && code <= 222);
  return shifted ? code + 32 : code;
}

int ExpectedUpper(int code) {
  if (code == 181) return 924;
  if (code == 255) return 376;
  const bool shifted = (code >= 97 && code <= 122) || (code >= 224 && code <= 246) || (code >= 248 && code <= 254);
  return shifted ? code - 32 : code;
}

TEST(CaseMappingTest, LowerCaseOfEveryCode) {
  for (int code = 0; code <= 255; ++code) {
    EXPECT_EQ(kLowerCaseCodes[static_cast<std::size_t>(code)], ExpectedLower(code)) << "code " << code;
    EXPECT_EQ(Lower(code), static_cast<char>(ExpectedLower(code))) << "code " << code;
  }
}

// The table keeps the full mapping; a text keeps its low eight bits.
TEST(CaseMappingTest, UpperCaseOfEveryCode) {
  for (int code = 0; code <= 255; ++code) {
    EXPECT_EQ(kTitleCaseCodes[static_cast<std::size_t>(code)], ExpectedUpper(code)) << "code " << code;
    EXPECT_EQ(Upper(code), static_cast<char>(ExpectedUpper(code) & 0xFF)) << "code " << code;
  }
}

}  // namespace
}  // namespace quillstem
