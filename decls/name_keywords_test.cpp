/*
 * Checks IsRefusedKeyword as a whole, the inline filters and the word comparison behind them:
 * Monkey words in any case, C++ words exactly, and near misses that must remain usable names.
 */
#include "decls/name_keywords.h"

#include <gtest/gtest.h>

namespace quillstem {
namespace {

TEST(IsRefusedKeywordTest, MonkeyKeywordsInAnyCase) {
  for (TextView name : {"Default", "END", "Bool", "String", "Int", "self", "New", "Strict", "eachin", "EachIn",
                        "Forever", "wEND", "ElseIf", "Implements", "alias", "Throw", "Field", "Local", "Mod"}) {
    EXPECT_TRUE(IsRefusedKeyword(name)) << name;
  }
}

TEST(IsRefusedKeywordTest, CppKeywordsAndAlternativeTokensExactly) {
  for (TextView name :
       {"class",   "bool",     "default",  "this",    "and",      "or",       "not",      "xor",
        "bitand",  "bitor",    "compl",    "and_eq",  "or_eq",    "xor_eq",   "not_eq",   "reinterpret_cast",
        "char8_t", "co_await", "register", "nullptr", "typename", "requires", "unsigned", "wchar_t"}) {
    EXPECT_TRUE(IsRefusedKeyword(name)) << name;
  }
  // C++ compares case: these are only words of neither language.
  for (TextView name : {"Class2", "This", "Unsigned", "NULLPTR", "Register", "Typedef", "Char", "Xor_Eq"}) {
    // This and Char get through both filters, since Monkey has words of the same first letter and
    // length and the filter bits ignore case; only the exact comparison tells them from this and
    // char.
    EXPECT_FALSE(IsRefusedKeyword(name)) << name;
  }
}

TEST(IsRefusedKeywordTest, NamesThatBothLanguagesTake) {
  for (TextView name : {"",       "a",       "object",   "Object", "throwable",   "Throwable",         "value",
                        "flags",  "count",   "size",     "data",   "hwnd",        "classes",           "ends",
                        "_class", "int_",    "defaults", "x",      "forevermore", "reinterpret_casts", "override",
                        "final_", "Import2", "\xC9nd",   "end\xE9"}) {
    // The empty name and the 17 codes of reinterpret_casts are settled by the size check, before
    // any table is read.
    EXPECT_FALSE(IsRefusedKeyword(name)) << name;
  }
}

// Only A to Z fold: a high code that looks like a letter is a different name.
TEST(IsRefusedKeywordTest, CaseFoldingIsAsciiOnly) {
  EXPECT_TRUE(IsRefusedKeyword("NOT"));
  // It has the first code, last code and length of NOT, so both filters let it through and the
  // middle code decides.
  EXPECT_FALSE(IsRefusedKeyword("N\xD3T"));
}

}  // namespace
}  // namespace quillstem
