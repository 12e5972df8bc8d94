#include "decls/symbol_names.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace quillstem {
namespace {

struct NameCase {
  TextView fname;
  TextView symbol;
  TextView pointerType;
};

constexpr NameCase kNameCases[] = {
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

// The record keeps its pointer type name in its list's arena and finds its
// symbol in its own name; every record finds its own, while the next ones
// are made.
TEST(SymbolNamesTest, OnlyALowerCaseDxPrefixBecomesD) {
  FunctionList list;
  for (const NameCase& c : kNameCases) {
    FunctionData& record = FunctionData::AddFunction(list);
    record.fname = list.Keep({c.fname});
    KeepGlueNames(record, {}, list.texts());
  }
  for (std::size_t i = 0; i < std::size(kNameCases); ++i) {
    SCOPED_TRACE(ToUtf8(kNameCases[i].fname));
    EXPECT_EQ(list[i].symbol().Joined(), kNameCases[i].symbol);
    EXPECT_EQ(list[i].glue.pointerType(), kNameCases[i].pointerType);
  }
}

// A name without "dx" is exported under the record's own name: no copy.
TEST(SymbolNamesTest, AnUnchangedSymbolIsTheNameItself) {
  TextArena texts;
  const PaddedText fname = texts.Keep({"CreateThing"});
  const SymbolPieces symbol = DllSymbolName(fname);
  EXPECT_TRUE(symbol.head.empty());
  EXPECT_EQ(symbol.tail.data(), fname.data());
  EXPECT_EQ(symbol.tail.size(), fname.size());
}

// Pointer type names are upper-cased a block at a time: across blocks, with
// every letter and the codes beside "a" to "z", and code by code where a
// block holds a code from 128 on (which stays as it is).
TEST(SymbolNamesTest, PointerTypesOfEveryLength) {
  FunctionList list;
  for (std::size_t size = 0; size <= 80; ++size) {
    std::string name;
    for (std::size_t i = 0; i < size; ++i) name.push_back("azAZ09_`{@["[i % 11]);
    // A code from 128 on in the first block, in the second, or none.
    if (size > 40) name[(size - 41) % 20] = '\xE9';
    std::string expected = "LP";
    for (char code : name) expected.push_back(ToUpperCase(code));
    FunctionData& record = FunctionData::AddFunction(list);
    record.fname = list.Keep({name});
    KeepGlueNames(record, {}, list.texts());
    EXPECT_EQ(record.glue.pointerType(), expected) << name;
  }
}

TEST(DeclaredSymbolTest, TheQuotedTextAfterTheColon) {
  struct Case {
    TextView rest;
    TextView symbol;
  };
  const Case cases[] = {
      {"\"dSetValue\"", "dSetValue"},
      {" \t \"_FSOUND_Init@12\" ; a comment", "_FSOUND_Init@12"},
      {"\"a\"b\"", "a"},
      {"\"D\xE9\xFF\"", "D\xE9\xFF"},
      // None the glue can use: the specified name stays.
      {"", ""},
      {"dSetValue", ""},
      {"x\"dSetValue\"", ""},
      {"\"\"", ""},
      {"\"unclosed", ""},
      {"\"a\\b\"", ""},
      {"\"a\tb\"", ""},
      {"\"a\x01"
       "b\"",
       ""},
      // Blanks at the ends of the quoted text belong to no exported name.
      {"\" GetCharacterPlacementA\"", "GetCharacterPlacementA"},
      {"\"\tdA \x01\"", "dA"},
      {"\"a b\"", "a b"},
      {"\"  \"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DeclaredSymbol(c.rest), c.symbol) << ToUtf8(c.rest);
}

// Two question marks in a row start a trigraph in older ISO modes; the
// second of each pair is escaped, which every mode reads as a "?".
TEST(DeclaredSymbolTest, LiteralSpellingEscapesQuestionMarkPairs) {
  struct Case {
    TextView symbol;
    TextView literal;
  };
  const Case cases[] = {
      {"?Foo@@YAXH@Z", "?Foo@@YAXH@Z"}, {"a?\?/b", "a?\\?/b"}, {"?\?\?", "?\\?\\?"}, {"?a?", "?a?"}, {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LiteralEscapes(c.symbol), c.literal.size() - c.symbol.size()) << c.symbol;
    Text out(c.literal.size(), '\0');
    EXPECT_EQ(WriteLiteralSpelling(c.symbol, out.data()), out.data() + out.size()) << c.symbol;
    EXPECT_EQ(out, c.literal);
  }
}

// The record keeps a declared symbol only where it differs from the name the
// glue would look up anyway; either way its pointer type comes from its name.
TEST(SymbolNamesTest, DeclaredSymbolKeptWhereItDiffers) {
  FunctionList list;
  const auto keep = [&list](TextView fname, TextView declared) -> const FunctionData& {
    FunctionData& record = FunctionData::AddFunction(list);
    record.fname = list.Keep({fname});
    KeepGlueNames(record, declared, list.texts());
    return record;
  };
  const FunctionData& other = keep("api_GetActiveWindow", "GetActiveWindow");
  const FunctionData& same = keep("dxSetValue", "dSetValue");
  const FunctionData& none = keep("Plain", "");
  EXPECT_EQ(other.symbol().Joined(), "GetActiveWindow");
  EXPECT_EQ(other.glue.declaredSymbol(), "GetActiveWindow");
  EXPECT_EQ(other.glue.pointerType(), "LPAPI_GETACTIVEWINDOW");
  EXPECT_EQ(same.symbol().Joined(), "dSetValue");
  EXPECT_EQ(same.glue.declaredSymbol(), "");
  EXPECT_EQ(same.glue.pointerType(), "LPDSETVALUE");
  EXPECT_EQ(none.symbol().Joined(), "Plain");
  EXPECT_EQ(none.glue.pointerType(), "LPPLAIN");
}

// A pointer type name that is declared before the glue takes a prefix.
TEST(SymbolNamesTest, ClashingPointerTypeTakesAPrefix) {
  FunctionList list;
  FunctionData& record = FunctionData::AddFunction(list);
  record.fname = list.Keep({"Context"});
  KeepGlueNames(record, "qsContext", list.texts());
  EXPECT_EQ(record.glue.pointerType(), "QS_LPCONTEXT");
  EXPECT_EQ(record.symbol().Joined(), "qsContext");
}

}  // namespace
}  // namespace quillstem
