/*
 * Checks EscapeReservedParams on whole declarations and the word table against a list written out
 * by hand. Pairs of input and expected text run through Escaped, which starts each call with an
 * empty room, while a separate test shares one room between calls. The last two tests walk the
 * expected words, first for table order, then for their escaped spelling.
 */
#include "decls/reserved_words.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>

namespace quillstem {
namespace {

struct EscapeCase {
  TextView text;
  TextView escaped;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case as its input text.
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << ToUtf8(c.text); }

// The result may be a view into `room`, which ends with this call, so it is copied into a Text
// before returning.
Text Escaped(TextView text) {
  EscapeRoom room;
  return Text(EscapeReservedParams(text, room));
}

class EscapeReservedParamsTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeReservedParamsTest, Escapes) { EXPECT_EQ(Escaped(GetParam().text), GetParam().escaped); }

// The parser hands the same room in for every line of a file.
TEST(EscapeReservedParamsTest, ARoomUsedBeforeKeepsNothingOfItsLastText) {
  EscapeRoom room;
  EXPECT_EQ(EscapeReservedParams("Longer(first%, type#, third$)", room), "Longer(first%, type#, third$)");
  // A piece left over from the three of the line before would follow "_type" after a comma.
  EXPECT_EQ(EscapeReservedParams("F(type)", room), "F(_type)");
  EXPECT_EQ(EscapeReservedParams("NoBrackets", room), "NoBrackets");
  EXPECT_EQ(EscapeReservedParams("G(a)", room), "G(a)");
}

// Text after the ")" is dropped once something stands between the brackets, so "Foo(a%)x" gives
// "Foo(a%)", but an empty pair returns the whole text early and "Foo()x" keeps its "x". "Foo( )"
// is not empty until trimmed, so it is rebuilt as "Foo()".
INSTANTIATE_TEST_SUITE_P(
    Declarations, EscapeReservedParamsTest,
    testing::Values(EscapeCase{"Foo(type%)", "Foo(_type%)"}, EscapeCase{"Foo(Type%)", "Foo(Type%)"},  // case-sensitive
                    EscapeCase{"Foo(method%)", "Foo(__method%)"},
                    EscapeCase{"Foo(a%, type%)", "Foo(a%, type%)"},  // " type%" keeps its blank
                    EscapeCase{"Foo(a%,type%)", "Foo(a%,_type%)"},
                    EscapeCase{"Foo( string$ )", "Foo(_string$)"},  // the inner text is trimmed first
                    EscapeCase{"Foo(type% , b%)", "Foo(type% , b%)"}, EscapeCase{"Foo(ty%pe)", "Foo(_ty%pe)"},
                    EscapeCase{"Foo(t#y$p%e#)", "Foo(_t#y$p%e#)"},
                    EscapeCase{"type%(a%)", "type%(a%)"},  // the function name is never compared
                    EscapeCase{"Foo(a%)x", "Foo(a%)"}, EscapeCase{"Foo(a%) ", "Foo(a%)"},
                    EscapeCase{"Foo(a%)(type%)", "Foo(a%)"}, EscapeCase{"Foo()x", "Foo()x"}, EscapeCase{"Foo", "Foo"},
                    EscapeCase{"Foo( )", "Foo()"}, EscapeCase{"Foo(\t)", "Foo()"}, EscapeCase{"Foo(a", "Foo(a"},
                    EscapeCase{"Foo)(a", "Foo)(a"},
                    EscapeCase{"Foo)(type)", "Foo)(_type)"},  // the ")" is sought after the "("
                    EscapeCase{"Foo(,)", "Foo(,)"}, EscapeCase{"Foo(type,,int)", "Foo(_type,,_int)"},
                    EscapeCase{"Foo(types%)", "Foo(types%)"}, EscapeCase{"Foo(%)", "Foo(%)"}, EscapeCase{"", ""}));

// Written out here rather than read from the table, so that a word dropped
// from or misspelt in the table shows.
constexpr TextView kExpectedWords[] = {
    "global", "type",   "max",  "min",   "string", "method",   "int",
    "float",  "double", "long", "short", "method", "function", "select",
};

TEST(ReservedWordsTest, TableHoldsFourteenEntriesWithMethodTwice) {
  // Ends the test on a mismatch, since the loop below indexes both lists up to one count.
  ASSERT_EQ(ReservedWordCount, std::size(kExpectedWords));
  for (std::size_t i = 0; i < ReservedWordCount; ++i) EXPECT_EQ(ReservedWords[i], kExpectedWords[i]) << i;
}

TEST(ReservedWordsTest, EachWordIsEscapedInAnyPosition) {
  for (TextView word : kExpectedWords) {
    const std::size_t underscores = word == "method" ? 2 : 1;
    const Text escaped = Join({Text(underscores, '_'), word});
    SCOPED_TRACE(ToUtf8(word));
    EXPECT_EQ(Escaped(Join({"F(", word, ")"})), Join({"F(", escaped, ")"}));
    EXPECT_EQ(Escaped(Join({"F(a,", word, "#,b)"})), Join({"F(a,", escaped, "#,b)"}));
    // Each piece is counted by itself, so a repeated word is escaped both times.
    EXPECT_EQ(Escaped(Join({"F(", word, "$,", word, "%)"})), Join({"F(", escaped, "$,", escaped, "%)"}));
  }
}

}  // namespace
}  // namespace quillstem
