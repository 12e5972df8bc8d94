#include "bindings/type_map.h"

#include <gtest/gtest.h>

#include <optional>

#include "text/fatal_error.h"

namespace quillstem {
namespace {

struct TypeCase {
  TextView word;
  std::optional<TextView> asResult;  // none: the word has no mapping there
  std::optional<TextView> asParameter;
};

std::optional<Text> Mapped(TextView word, bool asResult) {
  try {
    return Text(MapCType(word, asResult));
  } catch (const FatalError& error) {
    EXPECT_EQ(error.message(), Join({u"Unimplemented type: ", word}));
    return std::nullopt;
  }
}

TEST(MapCTypeTest, ResultAndParameterColumns) {
  const TypeCase cases[] = {
      {u"", u"void", u"void"},
      {u"Void", u"void", std::nullopt},
      {u"Int", u"int", u"int"},
      {u"Float", u"float", u"float"},
      {u"CStringNative", u"LPCTSTR", u"LPCTSTR"},
      {u"int", std::nullopt, std::nullopt},  // exact and case-sensitive
      {u"void", std::nullopt, std::nullopt},
      {u"INT", std::nullopt, std::nullopt},
      {u"Int ", std::nullopt, std::nullopt},
      {u" Int", std::nullopt, std::nullopt},
      {u"Int:Float", std::nullopt, std::nullopt},  // two suffixes
      {u"Int b", std::nullopt, std::nullopt},      // text after a suffix
      {u"Intpe", std::nullopt, std::nullopt},
      {u"String", std::nullopt, std::nullopt},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    EXPECT_EQ(Mapped(c.word, true), c.asResult);
    EXPECT_EQ(Mapped(c.word, false), c.asParameter);
  }
}

TEST(MapCTypeTest, VoidParameterMessage) {
  try {
    MapCType(u"Void", false);
    FAIL() << "Void was accepted as a parameter type";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.message(), u"Unimplemented type: Void");
  }
}

TEST(SymbolNamesTest, OnlyALowerCaseDxPrefixBecomesD) {
  struct Case {
    TextView fname;
    TextView symbol;
    TextView pointerType;
  };
  const Case cases[] = {
      {u"dxCreateThing", u"dCreateThing", u"LPDCREATETHING"},
      {u"dxGetValue", u"dGetValue", u"LPDGETVALUE"},
      {u"dx", u"d", u"LPD"},
      {u"dxdx", u"ddx", u"LPDDX"},
      {u"DXCreate", u"DXCreate", u"LPDXCREATE"},
      {u"DxCreate", u"DxCreate", u"LPDXCREATE"},
      {u"dXCreate", u"dXCreate", u"LPDXCREATE"},
      {u"d", u"d", u"LPD"},
      {u"x", u"x", u"LPX"},
      {u"", u"", u"LP"},
      {u" dxA", u" dxA", u"LP DXA"},
      {u"Foo_9", u"Foo_9", u"LPFOO_9"},
      {u"dx\u00FF\u00B5\u00E9\u00DF", u"d\u00FF\u00B5\u00E9\u00DF", u"LPD\u0178\u039C\u00C9\u00DF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.fname));
    EXPECT_EQ(DllSymbolName(c.fname), c.symbol);
    EXPECT_EQ(PointerTypeName(c.fname), c.pointerType);
  }
}

TEST(SymbolNamesTest, UpperCasingLeavesTheByteRange) {
  // 255 and 181 upper-case beyond one byte; the line writer keeps the low
  // eight bits, so they come out as "x" and 0x9C.
  EXPECT_EQ(ToLowBytes(PointerTypeName(u"dxA\u00FF")), "LPDA\x78");
  EXPECT_EQ(ToLowBytes(PointerTypeName(u"dxA\u00B5")), "LPDA\x9C");
}

}  // namespace
}  // namespace quillstem
