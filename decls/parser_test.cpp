/*
 * Feeds raw declarations to FunctionLineParser and checks the record each one leaves at the end of
 * a FunctionList, or the FatalError it ends in. Two tables drive the parameterized suites, one for
 * declarations that parse and one for missing brackets; plain tests cover the glue's names, the
 * reuse of one parser and unusable names. Expected parameters are written as the record's text,
 * "name:Type", with "" for an empty position. Records outlive the call, and in some tests the
 * parser too, so the checks read them through the list.
 */
#include "decls/parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "base/fatal_error.h"

namespace quillstem {
namespace {

struct ParseCase {
  TextView left;
  TextView fname;
  TextView rtype;
  std::vector<TextView> mparams;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << ToUtf8(c.left); }

// The plain tests below share this suite's name. They do not collide, since the table's tests run
// under the prefix "Declarations/".
class ParseFunctionLineTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseFunctionLineTest, FillsTheAppendedRecord) {
  const ParseCase& c = GetParam();
  FunctionList list;
  FunctionLineParser().ParseFunctionLine(c.left, {}, list);
  // An assertion, not an expectation: front() below needs a record to look at.
  ASSERT_TRUE(list.size() != 0);
  ASSERT_EQ(list.size(), 1u);
  const FunctionData& record = list.front();
  EXPECT_EQ(record.fname, c.fname);
  EXPECT_EQ(record.rtype, c.rtype);
  EXPECT_THAT(record.mparams, testing::ElementsAreArray(c.mparams));
  // ParseFunctionLine assigns neither of these two fields itself; it fills the name, the result
  // type, the parameters and the glue.
  EXPECT_EQ(record.mfunc, "");
  EXPECT_EQ(record.dllfunc, "");
}

// The glue source's names for the function come with the record.
TEST(ParseFunctionLineTest, KeepsTheLibraryNames) {
  FunctionList list;
  FunctionLineParser parser;
  parser.ParseFunctionLine(" dxGetValue#(a%)", {}, list);
  parser.ParseFunctionLine("Other_9()", {}, list);
  // No symbol is declared, so it is made from the final name: "dxGetValue" gives "dGetValue", and
  // the pointer type is "LP" and that in capitals. "Other_9" has no "dx" in front and stays whole.
  EXPECT_EQ(list[0].symbol().Joined(), "dGetValue");
  EXPECT_EQ(list[0].glue.pointerType(), "LPDGETVALUE");
  EXPECT_EQ(list[1].symbol().Joined(), "Other_9");
  EXPECT_EQ(list[1].glue.pointerType(), "LPOTHER_9");
}

// The first mark splits a head or a parameter, and what follows it is kept behind the mark's word.
// In "Foo%%" the first "%" gives "Int" and the rest, "%", is rewritten to ":Int", so the result is
// "Int:Int"; "ty%pe" becomes "ty" and "Intpe" in the same way. The list ends at the first ")", so
// "(b%)" in "Foo%(a%)(b%)" is dropped. A repeated name takes its position, counted from 1: the
// second "W" stands fifth and becomes "W_5".
INSTANTIATE_TEST_SUITE_P(
    Declarations, ParseFunctionLineTest,
    testing::Values(
        ParseCase{"Foo%(a%, b#)", "Foo", "Int", {"a:Int", "b:Float"}},
        ParseCase{"Baz(x, y)", "Baz", "Void", {"x:Int", "y:Int"}},
        ParseCase{"  Plain\t (x)", "Plain", "Void", {"x:Int"}}, ParseCase{"Bar#()", "Bar", "Float", {""}},
        ParseCase{"Qux%(a%,,b%)", "Qux", "Int", {"a:Int", "", "b:Int"}},
        ParseCase{"  Name$ (s$)  ", "Name", "CStringNative", {"s:CStringNative"}},
        // A pointer's "*" would break both generated sources.
        ParseCase{"Ptr(p*)", "Ptr", "Void", {"p:Int"}}, ParseCase{"Foo%%(a%)", "Foo", "Int:Int", {"a:Int"}},
        ParseCase{"Foo % ( a % ,b )", "Foo", "Int", {"a :Int", "b:Int"}},
        ParseCase{"Foo%(a%)(b%)", "Foo", "Int", {"a:Int"}},
        // A colon of the caller's own is taken like a rewritten suffix.
        ParseCase{"F :  Int  (a)", "F", "Int", {"a:Int"}},
        ParseCase{"Foo(type%, min#)", "Foo", "Void", {"_type:Int", "min:Float"}},
        ParseCase{"Foo(method)", "Foo", "Void", {"__method:Int"}},
        ParseCase{"Foo(ty%pe)", "Foo", "Void", {"_ty:Intpe"}}, ParseCase{"Foo(a% b)", "Foo", "Void", {"a:Int b"}},
        ParseCase{"Foo( , )", "Foo", "Void", {"", ""}},
        ParseCase{"\tFoo\t$\t(\ts\t$\t)", "Foo", "CStringNative", {"s\t:CStringNative"}},
        ParseCase{"Foo(a$%#)", "Foo", "Void", {"a:CStringNative:Int:Float"}},
        // Names that cannot be parameters are mended after the
        // rewriting, so blanks and case no longer hide them.
        ParseCase{"FindWindow%(class$, title$)", "FindWindow", "Int", {"_class:CStringNative", "title:CStringNative"}},
        ParseCase{"GetFileType%(File$, Default%)", "GetFileType", "Int", {"File:CStringNative", "_Default:Int"}},
        ParseCase{"Foo(a%, method%, string$)", "Foo", "Void", {"a:Int", "_method:Int", "_string:CStringNative"}},
        ParseCase{"api_CreateFont% (H%, W%, E%, O%, W%)",
                  "api_CreateFont",
                  "Int",
                  {"H:Int", "W:Int", "E:Int", "O:Int", "W_5:Int"}},
        ParseCase{"dGeomSyncEntity( geom%,entity.Entity )", "dGeomSyncEntity", "Void", {"geom:Int", "entity:Int"}},
        ParseCase{"api_GetOpenFileName% (pOpenfilename*)", "api_GetOpenFileName", "Int", {"pOpenfilename:Int"}},
        ParseCase{"F(%, #)", "F", "Void", {"p1:Int", "p2:Float"}},
        // A function that returns an object returns its address.
        ParseCase{"OpenFile.BBFile( filename$ )", "OpenFile", "Int", {"filename:CStringNative"}},
        ParseCase{"Next*(e.Entity)", "Next", "Int", {"e:Int"}}, ParseCase{"First.Entity#()", "First", "Float", {""}},
        ParseCase{"Pick.Entity*%.x(a)", "Pick", "Int.x", {"a:Int"}},
        // The table's own escapes come first and stay.
        ParseCase{"Foo(int%, Int%)", "Foo", "Void", {"_int:Int", "_Int:Int"}},
        ParseCase{"Foo(int%, _int%)", "Foo", "Void", {"_int:Int", "_int_2:Int"}}));

TEST(ParseFunctionLineTest, WindowsNamesGetANativeName) {
  FunctionList list;
  FunctionLineParser parser;
  parser.ParseFunctionLine("GetActiveWindow%()", {}, list);
  parser.ParseFunctionLine("FindWindow%(c$, t$)", {}, list);
  // The whole name counts, not its ending: with "dx" in front it is no longer the Windows name.
  parser.ParseFunctionLine("dxGetActiveWindow%()", {}, list);
  parser.ParseFunctionLine("LoadString%(a%)", {}, list);  // the translator undefines it
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].fname, "GetActiveWindow");
  EXPECT_TRUE(list[0].glue.hasNativeName);
  EXPECT_TRUE(list[1].glue.hasNativeName);
  EXPECT_FALSE(list[2].glue.hasNativeName);
  EXPECT_FALSE(list[3].glue.hasNativeName);
}

TEST(ParseFunctionLineTest, TheGluesOwnNamesAreTaken) {
  FunctionList list;
  FunctionLineParser parser;
  parser.ParseFunctionLine("qs_String%()", {}, list);
  parser.ParseFunctionLine("qs_String_A(a)", {}, list);
  // Without the underscore after "qs" the name is not one of the glue's.
  parser.ParseFunctionLine("qsString(a)", {}, list);
  EXPECT_TRUE(list[0].glue.hasNativeName);
  EXPECT_TRUE(list[1].glue.hasNativeName);
  EXPECT_FALSE(list[2].glue.hasNativeName);
}

TEST(ParseFunctionLineTest, ListIsAbsentUntilTheFirstParse) {
  FunctionList list;
  FunctionLineParser parser;
  // Absent means no more than empty here: the list object exists, and its size is 0.
  EXPECT_FALSE(list.size() != 0);
  parser.ParseFunctionLine("A()", {}, list);
  ASSERT_TRUE(list.size() != 0);
  parser.ParseFunctionLine("B%(x)", {}, list);
  parser.ParseFunctionLine("A()", {}, list);  // repeats pass as they are
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].fname, "A");
  EXPECT_EQ(list[1].fname, "B");
  EXPECT_EQ(list[2].fname, "A");
}

// One parser reads every line of a file, reusing its working texts: a long
// line must leave nothing behind for the shorter ones after it, and every
// record must keep its own texts.
TEST(ParseFunctionLineTest, RecordsKeepTheirTextsWhileTheParserMovesOn) {
  FunctionList list;
  FunctionLineParser parser;
  // Four parameters here and one in the next line: the parser's vector of pieces must be cleared
  // between them, or "S" would show leftovers.
  parser.ParseFunctionLine("  LongerName$ ( first%,type#, third$, fourth )", {}, list);
  parser.ParseFunctionLine("S(x)", {}, list);
  parser.ParseFunctionLine("E()", {}, list);
  // Enough records to make the list's storage grow, so a view left pointing at moved text would
  // show in the checks below.
  for (int i = 0; i < 1000; ++i) parser.ParseFunctionLine("Filler%(a%, b%)", {}, list);
  ASSERT_EQ(list.size(), 1003u);
  EXPECT_EQ(list[0].fname, "LongerName");
  EXPECT_EQ(list[0].rtype, "CStringNative");
  EXPECT_THAT(list[0].mparams, testing::ElementsAre("first:Int", "_type:Float", "third:CStringNative", "fourth:Int"));
  EXPECT_EQ(list[1].fname, "S");
  EXPECT_EQ(list[1].rtype, "Void");
  EXPECT_THAT(list[1].mparams, testing::ElementsAre("x:Int"));
  // "()" is one empty parameter, not none: the cursor over the list gives a piece even for an
  // empty list, both first and last.
  EXPECT_THAT(list[2].mparams, testing::ElementsAre(""));
}

// Also the row type of the unusable names' table further down, as both pair a declaration with its
// whole message.
struct MissingBracketsCase {
  TextView left;
  TextView message;
};

void PrintTo(const MissingBracketsCase& c, std::ostream* os) { *os << ToUtf8(c.left); }

class MissingBracketsTest : public testing::TestWithParam<MissingBracketsCase> {};

// The record is appended before the brackets are checked, so a list that
// already holds one record holds two, the second left empty.
TEST_P(MissingBracketsTest, IsFatalAfterTheRecordIsAppended) {
  FunctionList list;
  FunctionLineParser parser;
  parser.ParseFunctionLine("Ok(a)", {}, list);
  try {
    parser.ParseFunctionLine(GetParam().left, {}, list);
    // FAIL returns from the test, so the checks after the catch run only once the error has been
    // thrown.
    FAIL() << "no fatal error";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.message(), GetParam().message);
  }
  ASSERT_EQ(list.size(), 2u);
  const FunctionData& record = list.back();
  // The brackets are scanned right after the record is added and before any field is assigned, so
  // the throw leaves this one blank and the earlier one untouched.
  EXPECT_EQ(record.fname, "");
  EXPECT_EQ(record.rtype, "");
  EXPECT_TRUE(record.mparams.empty());
  EXPECT_EQ(list.front().fname, "Ok");
}

// In "Rev%)x(" the scan stops at "%", then looks for the next bracket and meets ")" first, which
// counts as missing. "Foo(a" has its "(" but no ")" after it. The messages still show suffixes
// rewritten, "%" as ":Int".
INSTANTIATE_TEST_SUITE_P(Declarations, MissingBracketsTest,
                         testing::Values(MissingBracketsCase{"Bad%", "Missing brackets in Bad:Int!"},
                                         MissingBracketsCase{"Rev%)x(", "Missing brackets in Rev:Int)x(!"},
                                         MissingBracketsCase{"Foo(a", "Missing brackets in Foo(a!"},
                                         MissingBracketsCase{"", "Missing brackets in !"},
                                         MissingBracketsCase{"Foo)", "Missing brackets in Foo)!"},
                                         MissingBracketsCase{"F)o(a#)", "Missing brackets in F)o(a:Float)!"}));

// After the name rules, a name that is no identifier cannot stand in either
// output: the declaration is shown as the missing brackets' message shows it.
TEST(UnusableNameTest, IsFatal) {
  // The message is made from the raw line, not from the record, so it shows "type" escaped to
  // "_type" but keeps ".Entity" uncut. When adding rows, mind that a hex escape takes in every hex
  // digit after it: "\xE9" may be followed by "t" or "(", but not directly by "a".
  const MissingBracketsCase cases[] = {
      {"(a%)", "Unusable name in (a:Int)!"},
      {"dx Set Value#(v#)", "Unusable name in dx Set Value:Float(v:Float)!"},
      {"f/*\"; /*/%(a%)", "Unusable name in f/*\"; /*/:Int(a:Int)!"},
      {"3d(a)", "Unusable name in 3d(a)!"},
      {"F(a, 3d%)", "Unusable name in F(a, 3d:Int)!"},
      {"F(a-b)", "Unusable name in F(a-b)!"},
      {"F(a b%,type)", "Unusable name in F(a b:Int,_type)!"},
      {"Caf\xE9()", "Unusable name in Caf\xE9()!"},
      {"F(\xE9t\xE9)", "Unusable name in F(\xE9t\xE9)!"},
      {".Entity()", "Unusable name in .Entity()!"},
      {"*%(a)", "Unusable name in *:Int(a)!"},
      {"F(a?)", "Unusable name in F(a?)!"},
  };
  for (const MissingBracketsCase& c : cases) {
    // A new list for each row, since a failed parse leaves its record behind.
    FunctionList list;
    try {
      FunctionLineParser().ParseFunctionLine(c.left, {}, list);
      // Unlike FAIL, this does not return, so the remaining rows are still tried.
      ADD_FAILURE() << "no fatal error for " << ToUtf8(c.left);
    } catch (const FatalError& error) {
      EXPECT_EQ(error.message(), c.message);
    }
  }
}

// Blanks at a name's ends are no part of it: such names build as they are.
TEST(UnusableNameTest, BlanksAtTheEndsAreNoPartOfTheName) {
  FunctionList list;
  FunctionLineParser parser;
  // Before a suffix only the leading blanks are trimmed, so "a %" keeps its blank and becomes "a
  // :Int"; the usability check must accept that.
  parser.ParseFunctionLine("F(a %, b\t#)", {}, list);
  EXPECT_THAT(list.back().mparams, testing::ElementsAre("a :Int", "b\t:Float"));
}

TEST(ParseFunctionLineTest, FirstParseMayFailAndStillCreateTheList) {
  FunctionList list;
  EXPECT_THROW(FunctionLineParser().ParseFunctionLine("Bad%", {}, list), FatalError);
  ASSERT_TRUE(list.size() != 0);
  // The failed line's record stays in the list, so whoever catches the error must not take the
  // last record for a parsed one.
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace
}  // namespace quillstem
