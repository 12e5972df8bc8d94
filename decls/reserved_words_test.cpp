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

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << ToUtf8(c.text); }

class EscapeReservedParamsTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeReservedParamsTest, Escapes) { EXPECT_EQ(EscapeReservedParams(GetParam().text), GetParam().escaped); }

INSTANTIATE_TEST_SUITE_P(
    Declarations, EscapeReservedParamsTest,
    testing::Values(EscapeCase{u"Foo(type%)", u"Foo(_type%)"},
                    EscapeCase{u"Foo(Type%)", u"Foo(Type%)"},  // case-sensitive
                    EscapeCase{u"Foo(method%)", u"Foo(__method%)"},
                    EscapeCase{u"Foo(a%, type%)", u"Foo(a%, type%)"},  // " type%" keeps its blank
                    EscapeCase{u"Foo(a%,type%)", u"Foo(a%,_type%)"},
                    EscapeCase{u"Foo( string$ )", u"Foo(_string$)"},  // the inner text is trimmed first
                    EscapeCase{u"Foo(type% , b%)", u"Foo(type% , b%)"},
                    EscapeCase{u"Foo(ty%pe)", u"Foo(_ty%pe)"},
                    EscapeCase{u"Foo(t#y$p%e#)", u"Foo(_t#y$p%e#)"},
                    EscapeCase{u"type%(a%)", u"type%(a%)"},  // the function name is never compared
                    EscapeCase{u"Foo(a%)x", u"Foo(a%)"},
                    EscapeCase{u"Foo(a%) ", u"Foo(a%)"},
                    EscapeCase{u"Foo(a%)(type%)", u"Foo(a%)"},
                    EscapeCase{u"Foo()x", u"Foo()x"},
                    EscapeCase{u"Foo", u"Foo"},
                    EscapeCase{u"Foo( )", u"Foo()"},
                    EscapeCase{u"Foo(\t)", u"Foo()"},
                    EscapeCase{u"Foo(a", u"Foo(a"},
                    EscapeCase{u"Foo)(a", u"Foo)(a"},
                    EscapeCase{u"Foo)(type)", u"Foo)(_type)"},  // the ")" is sought after the "("
                    EscapeCase{u"Foo(,)", u"Foo(,)"},
                    EscapeCase{u"Foo(type,,int)", u"Foo(_type,,_int)"},
                    EscapeCase{u"Foo(types%)", u"Foo(types%)"},
                    EscapeCase{u"Foo(%)", u"Foo(%)"},
                    EscapeCase{u"", u""}));

// Written out here rather than read from the table, so that a word dropped
// from or misspelt in the table shows.
constexpr TextView kExpectedWords[] = {
    u"global", u"type", u"max",  u"min",   u"string", u"method",   u"int",
    u"float",  u"double", u"long", u"short", u"method", u"function", u"select",
};

TEST(ReservedWordsTest, TableHoldsFourteenEntriesWithMethodTwice) {
  ASSERT_EQ(ReservedWordCount, std::size(kExpectedWords));
  for (std::size_t i = 0; i < ReservedWordCount; ++i) EXPECT_EQ(ReservedWords[i], kExpectedWords[i]) << i;
}

TEST(ReservedWordsTest, EachWordIsEscapedInAnyPosition) {
  for (TextView word : kExpectedWords) {
    const std::size_t underscores = word == u"method" ? 2 : 1;
    const Text escaped = Join({Text(underscores, u'_'), word});
    SCOPED_TRACE(ToUtf8(word));
    EXPECT_EQ(EscapeReservedParams(Join({u"F(", word, u")"})), Join({u"F(", escaped, u")"}));
    EXPECT_EQ(EscapeReservedParams(Join({u"F(a,", word, u"#,b)"})), Join({u"F(a,", escaped, u"#,b)"}));
    EXPECT_EQ(EscapeReservedParams(Join({u"F(", word, u"$,", word, u"%)"})),
              Join({u"F(", escaped, u"$,", escaped, u"%)"}));
  }
}

}  // namespace
}  // namespace quillstem
