#include "decls/type_suffixes.h"

#include <gtest/gtest.h>

#include <optional>

namespace quillstem {
namespace {

struct TypeCase {
  TextView word;
  std::optional<TextView> asResult;  // none: the word has no mapping there
  std::optional<TextView> asParameter;
};

// The glue's C type of a type word as a declaration spells it; none where
// the word has no mapping there.
std::optional<TextView> Mapped(TextView word, bool asResult) {
  const ShortPaddedText type = CTypeOf(RowOfWord(word), asResult);
  if (type.size() == 0) return std::nullopt;
  return type.view();
}

TEST(CTypeOfTest, ResultAndParameterColumns) {
  const TypeCase cases[] = {
      {"", "void", "void"},
      {"Void", "void", std::nullopt},
      {"Int", "int", "int"},
      {"Float", "float", "float"},
      {"CStringNative", "LPCTSTR", "LPCTSTR"},
      {"int", std::nullopt, std::nullopt},  // exact and case-sensitive
      {"void", std::nullopt, std::nullopt},
      {"INT", std::nullopt, std::nullopt},
      {"Int ", std::nullopt, std::nullopt},
      {" Int", std::nullopt, std::nullopt},
      {"Int:Float", std::nullopt, std::nullopt},  // two suffixes
      {"Int b", std::nullopt, std::nullopt},      // text after a suffix
      {"Intpe", std::nullopt, std::nullopt},
      {"String", std::nullopt, std::nullopt},
      // Words of a mapped word's length, off in one byte at its start, in its
      // middle or at its end.
      {"Xnt", std::nullopt, std::nullopt},
      {"IXt", std::nullopt, std::nullopt},
      {"InX", std::nullopt, std::nullopt},
      {"Xoid", std::nullopt, std::nullopt},
      {"VoiX", std::nullopt, std::nullopt},
      {"Xloat", std::nullopt, std::nullopt},
      {"FlXat", std::nullopt, std::nullopt},
      {"FloaX", std::nullopt, std::nullopt},
      {"XStringNative", std::nullopt, std::nullopt},
      {"CStriXgNative", std::nullopt, std::nullopt},
      {"CStringNativX", std::nullopt, std::nullopt},
      {std::string_view("In\0", 3), std::nullopt, std::nullopt},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    EXPECT_EQ(Mapped(c.word, true), c.asResult);
    EXPECT_EQ(Mapped(c.word, false), c.asParameter);
  }
}

}  // namespace
}  // namespace quillstem
