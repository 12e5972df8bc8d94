#include "bindings/type_map.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/fatal_error.h"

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
    EXPECT_EQ(error.message(), Join({"Unimplemented type: ", word}));
    return std::nullopt;
  }
}

TEST(MapCTypeTest, ResultAndParameterColumns) {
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
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    EXPECT_EQ(Mapped(c.word, true), c.asResult);
    EXPECT_EQ(Mapped(c.word, false), c.asParameter);
  }
}

TEST(MapCTypeTest, VoidParameterMessage) {
  try {
    MapCType("Void", false);
    FAIL() << "Void was accepted as a parameter type";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.message(), "Unimplemented type: Void");
  }
}

TEST(SymbolNamesTest, OnlyALowerCaseDxPrefixBecomesD) {
  struct Case {
    TextView fname;
    TextView symbol;
    TextView pointerType;
  };
  const Case cases[] = {
      {"dxCreateThing", "dCreateThing", "LPDCREATETHING"},
      {"dxGetValue", "dGetValue", "LPDGETVALUE"},
      {"dx", "d", "LPD"},
      {"dxdx", "ddx", "LPDDX"},
      {"DXCreate", "DXCreate", "LPDXCREATE"},
      {"DxCreate", "DxCreate", "LPDXCREATE"},
      {"dXCreate", "dXCreate", "LPDXCREATE"},
      {"d", "d", "LPD"},
      {"x", "x", "LPX"},
      {"", "", "LP"},
      {" dxA", " dxA", "LP DXA"},
      {"Foo_9", "Foo_9", "LPFOO_9"},
      // 255 and 181 upper-case beyond one byte (376 and 924) and keep the low
      // eight bits of it, which come out as "x" and 0x9C.
      {"dx\xFF\xB5\xE9\xDF", "d\xFF\xB5\xE9\xDF", "LPD\x78\x9C\xC9\xDF"},
  };
  // One room for every name, as the glue writer uses it: nothing of a longer
  // name may stay behind in a shorter one.
  Text symbolRoom;
  Text pointerRoom;
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.fname));
    EXPECT_EQ(DllSymbolName(c.fname, symbolRoom), c.symbol);
    EXPECT_EQ(PointerTypeName(c.fname, pointerRoom), c.pointerType);
  }
}

}  // namespace
}  // namespace quillstem
