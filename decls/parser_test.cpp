#include "decls/parser.h"

#include <gtest/gtest.h>

#include <ostream>

#include "text/fatal_error.h"

namespace quillstem {
namespace {

struct ParseCase {
  TextView left;
  TextView fname;
  TextView rtype;
  std::vector<Text> mparams;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << ToUtf8(c.left); }

class ParseFunctionLineTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseFunctionLineTest, FillsTheAppendedRecord) {
  const ParseCase& c = GetParam();
  std::optional<FunctionList> list;
  ParseFunctionLine(c.left, list);
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->size(), 1u);
  const FunctionData& record = list->front();
  EXPECT_EQ(record.fname, c.fname);
  EXPECT_EQ(record.rtype, c.rtype);
  EXPECT_EQ(record.mparams, c.mparams);
  EXPECT_EQ(record.mfunc, u"");
  EXPECT_EQ(record.dllfunc, u"");
}

INSTANTIATE_TEST_SUITE_P(
    Declarations, ParseFunctionLineTest,
    testing::Values(ParseCase{u"Foo%(a%, b#)", u"Foo", u"Int", {u"a:Int", u"b:Float"}},
                    ParseCase{u"Baz(x, y)", u"Baz", u"Void", {u"x:Int", u"y:Int"}},
                    ParseCase{u"  Plain\t (x)", u"Plain", u"Void", {u"x:Int"}},
                    ParseCase{u"Bar#()", u"Bar", u"Float", {u""}},
                    ParseCase{u"Qux%(a%,,b%)", u"Qux", u"Int", {u"a:Int", u"", u"b:Int"}},
                    ParseCase{u"  Name$ (s$)  ", u"Name", u"CStringNative", {u"s:CStringNative"}},
                    ParseCase{u"Ptr(p*)", u"Ptr", u"Void", {u"p*:Int"}},
                    ParseCase{u"Foo%%(a%)", u"Foo", u"Int:Int", {u"a:Int"}},
                    ParseCase{u"Foo % ( a % ,b )", u"Foo", u"Int", {u"a :Int", u"b:Int"}},
                    ParseCase{u"Foo%(a%)(b%)", u"Foo", u"Int", {u"a:Int"}},
                    ParseCase{u"(a%)", u"", u"Void", {u"a:Int"}},
                    // A colon of the caller's own is taken like a rewritten suffix.
                    ParseCase{u"F :  Int  (a)", u"F", u"Int", {u"a:Int"}},
                    ParseCase{u"Foo(type%, min#)", u"Foo", u"Void", {u"_type:Int", u"min:Float"}},
                    ParseCase{u"Foo(method)", u"Foo", u"Void", {u"__method:Int"}},
                    ParseCase{u"Foo(ty%pe)", u"Foo", u"Void", {u"_ty:Intpe"}},
                    ParseCase{u"Foo(a% b)", u"Foo", u"Void", {u"a:Int b"}},
                    ParseCase{u"Foo( , )", u"Foo", u"Void", {u"", u""}},
                    ParseCase{u"dx Set Value#(v#)", u"dx Set Value", u"Float", {u"v:Float"}},
                    ParseCase{u"\tFoo\t$\t(\ts\t$\t)", u"Foo", u"CStringNative", {u"s\t:CStringNative"}},
                    ParseCase{u"Foo(a$%#)", u"Foo", u"Void", {u"a:CStringNative:Int:Float"}}));

TEST(ParseFunctionLineTest, ListIsAbsentUntilTheFirstParse) {
  std::optional<FunctionList> list;
  EXPECT_FALSE(list.has_value());
  ParseFunctionLine(u"A()", list);
  ASSERT_TRUE(list.has_value());
  ParseFunctionLine(u"B%(x)", list);
  ParseFunctionLine(u"A()", list);  // repeats pass as they are
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ((*list)[0].fname, u"A");
  EXPECT_EQ((*list)[1].fname, u"B");
  EXPECT_EQ((*list)[2].fname, u"A");
}

struct MissingBracketsCase {
  TextView left;
  TextView message;
};

void PrintTo(const MissingBracketsCase& c, std::ostream* os) { *os << ToUtf8(c.left); }

class MissingBracketsTest : public testing::TestWithParam<MissingBracketsCase> {};

// The record is appended before the brackets are checked, so a list that
// already holds one record holds two, the second left empty.
TEST_P(MissingBracketsTest, IsFatalAfterTheRecordIsAppended) {
  std::optional<FunctionList> list;
  ParseFunctionLine(u"Ok(a)", list);
  try {
    ParseFunctionLine(GetParam().left, list);
    FAIL() << "no fatal error";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.message(), GetParam().message);
  }
  ASSERT_EQ(list->size(), 2u);
  const FunctionData& record = list->back();
  EXPECT_EQ(record.fname, u"");
  EXPECT_EQ(record.rtype, u"");
  EXPECT_TRUE(record.mparams.empty());
  EXPECT_EQ(list->front().fname, u"Ok");
}

INSTANTIATE_TEST_SUITE_P(Declarations, MissingBracketsTest,
                         testing::Values(MissingBracketsCase{u"Bad%", u"Missing brackets in Bad:Int!"},
                                         MissingBracketsCase{u"Rev%)x(", u"Missing brackets in Rev:Int)x(!"},
                                         MissingBracketsCase{u"Foo(a", u"Missing brackets in Foo(a!"},
                                         MissingBracketsCase{u"", u"Missing brackets in !"},
                                         MissingBracketsCase{u"Foo)", u"Missing brackets in Foo)!"},
                                         MissingBracketsCase{u"F)o(a#)", u"Missing brackets in F)o(a:Float)!"}));

TEST(ParseFunctionLineTest, FirstParseMayFailAndStillCreateTheList) {
  std::optional<FunctionList> list;
  EXPECT_THROW(ParseFunctionLine(u"Bad%", list), FatalError);
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(list->size(), 1u);
}

}  // namespace
}  // namespace quillstem
