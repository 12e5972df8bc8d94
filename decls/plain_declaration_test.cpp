#include "decls/plain_declaration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "decls/fast_path_check.h"
#include "decls/parser.h"
#include "decls/symbol_names.h"
#include "text/text_arena.h"

namespace quillstem {
namespace {

using namespace std::string_view_literals;

// A list that exists already, as it does for every line after a file's first
// function line.
void StartList(FunctionList& list) { FunctionLineParser().ParseFunctionLine("First()", {}, list); }

// Every line the walk takes is decided again by the general rules, which
// must give the same record: in builds with QUILLSTEM_CHECK_FAST_PATH the
// walk does so itself, and aborts on a difference; here it is done in every
// build.
void ExpectSameAsGeneralRules(TextView line, const FunctionData& plain) {
  if (!kCheckFastPath) CheckAgainstGeneralRules(line, plain);
}

struct PlainCase {
  TextView line;
  TextView fname;
  TextView rtype;
  std::vector<TextView> mparams;
  TextView symbol = {};  // the name the glue looks the function up by; empty: as the general rules say
};

void PrintTo(const PlainCase& c, std::ostream* os) { *os << ToUtf8(c.line); }

// The walk takes its text padded, as the line reader's buffer is, and reads
// the code after it.
class PaddedLine {
 public:
  explicit PaddedLine(TextView line) : text_(arena_.Keep({line})) {}
  operator PaddedText() const { return text_; }  // NOLINT: stands for the line

 private:
  TextArena arena_;
  PaddedText text_;
};

class PlainLineTest : public testing::TestWithParam<PlainCase> {};

// Where the line's end may be looked for: past the colon, and not past the
// line's end or a carriage return.
void ExpectReadUpToTheLineEnd(TextView line, std::size_t read) {
  EXPECT_GT(read, line.find(':')) << ToUtf8(line);
  EXPECT_LE(read, std::min(line.find_first_of("\n\r\0"sv), line.size())) << ToUtf8(line);
}

TEST_P(PlainLineTest, GivesTheRecordOfTheGeneralRules) {
  const PlainCase& c = GetParam();
  FunctionList list;
  StartList(list);
  const std::size_t read = ParsePlainFunctionLine(PaddedLine(c.line), list);
  ExpectReadUpToTheLineEnd(c.line, read);
  ASSERT_EQ(list.size(), 2u);
  const FunctionData& record = list.back();
  EXPECT_EQ(record.fname, c.fname);
  EXPECT_EQ(record.rtype, c.rtype);
  EXPECT_THAT(record.mparams, testing::ElementsAreArray(c.mparams));
  if (!c.symbol.empty()) {
    EXPECT_EQ(record.symbol().Joined(), c.symbol);
  }
  ExpectSameAsGeneralRules(c.line.substr(0, read), record);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlainLineTest,
    testing::Values(
        PlainCase{"dxSetValue1%(handle%, value#, name$):\"dSetValue1\"",
                  "dxSetValue1",
                  "Int",
                  {"handle:Int", "value:Float", "name:CStringNative"}},
        PlainCase{"dxVersion4%():\"dVersion4\"", "dxVersion4", "Int", {""}},
        PlainCase{"dxSetType5(handle%,type%):\"x\"", "dxSetType5", "Void", {"handle:Int", "_type:Int"}},
        // After a blank, "global" is no reserved word but still a keyword.
        PlainCase{"dxMove(entity, x#, global):\"x\"", "dxMove", "Void", {"entity:Int", "x:Float", "_global:Int"}},
        PlainCase{"Foo(method,   int$):x", "Foo", "Void", {"__method:Int", "_int:CStringNative"}},
        PlainCase{
            "FindWindow%(class$, title$):x", "FindWindow", "Int", {"_class:CStringNative", "title:CStringNative"}},
        // Names that start alike go through rule 4.
        PlainCase{"Faces%(H%, W%, E%, O%, W%):x", "Faces", "Int", {"H:Int", "W:Int", "E:Int", "O:Int", "W_5:Int"}},
        PlainCase{"Foo(a,a_3,a):x", "Foo", "Void", {"a:Int", "a_3:Int", "a_3_3:Int"}},
        PlainCase{"F(type,method):\"F\"", "F", "Void", {"_type:Int", "__method:Int"}},
        // Names of eight codes and more are read a word at a time.
        PlainCase{"A12345678(abcdefgh, abcdefghijklmnopq#):\"A12345678\"",
                  "A12345678",
                  "Void",
                  {"abcdefgh:Int", "abcdefghijklmnopq:Float"}},
        PlainCase{"dx_(_):\"\"", "dx_", "Void", {"_:Int"}, "d_"},
        // The symbol after the colon is the one the glue looks up, unless it
        // is empty, unclosed, or holds what a C string cannot hold as it is.
        PlainCase{"api_Get%():\"GetActiveWindow\" ; from user32", "api_Get", "Int", {""}, "GetActiveWindow"},
        PlainCase{"FSOUND_Init%(a%):\"_FSOUND_Init@4\"", "FSOUND_Init", "Int", {"a:Int"}, "_FSOUND_Init@4"},
        PlainCase{"dxDraw(a):\"dDraw\"\r\n", "dxDraw", "Void", {"a:Int"}, "dDraw"},
        PlainCase{"dxDraw(a):\"D\xE9\"", "dxDraw", "Void", {"a:Int"}, "D\xE9"},
        PlainCase{"dxDraw(a):\"a\\b\"", "dxDraw", "Void", {"a:Int"}, "dDraw"},
        PlainCase{"dxDraw(a):\"Get Draw\"", "dxDraw", "Void", {"a:Int"}, "Get Draw"},
        PlainCase{"dxDraw(a):dDraw", "dxDraw", "Void", {"a:Int"}, "dDraw"},
        // A name that starts as the glue's own do takes the native name.
        PlainCase{"qs_String%(a):\"x\"", "qs_String", "Int", {"a:Int"}},
        PlainCase{"qsx_String%(qsx):\"x\"", "qsx_String", "Int", {"qsx:Int"}},
        // Blanks and tabs around and inside, empty positions, pointers and
        // objects: the shapes of real files.
        PlainCase{"  Foo %\t( a% , b# ,, p*,e.Entity ) ; x:  \"x\"",
                  "Foo",
                  "Int",
                  {"a:Int", "b:Float", "", "p:Int", "e:Int"},
                  "x"},
        PlainCase{
            "Foo( type, type ,\ttype, type ):x", "Foo", "Void", {"_type:Int", "type:Int", "type_3:Int", "type_4:Int"}},
        PlainCase{"Foo(a%,):x", "Foo", "Void", {"a:Int", ""}}, PlainCase{"Foo( ):x", "Foo", "Void", {""}},
        PlainCase{"Foo(,b):x", "Foo", "Void", {"", "b:Int"}},
        PlainCase{"Foo(class*, x.Object):x", "Foo", "Void", {"_class:Int", "x:Int"}},
        // A name that the cut leaves empty is named after its position, and
        // one that starts with its cut code keeps the rest.
        PlainCase{"Foo(a, *%, .Obj#, *b*):x", "Foo", "Void", {"a:Int", "p2:Int", "p3:Float", "b:Int"}},
        PlainCase{"Foo(p3, p2, *, .x):x", "Foo", "Void", {"p3:Int", "p2:Int", "p3_3:Int", "p4:Int"}},
        // Names that only a string result's wrapper cannot pass on.
        PlainCase{"Arrow%(IN, OUT):\"Arrow\"", "Arrow", "Int", {"IN:Int", "OUT:Int"}},
        // The glue's prefix, for a name that clashes where the glue puts it,
        // the glue's string type, a name that starts as the glue's own do,
        // or one that a string result's wrapper cannot pass on; then the
        // names that repeat after it.
        PlainCase{"Foo(a, MAX_PATH, LPCTSTR):x", "Foo", "Void", {"a:Int", "qs_MAX_PATH:Int", "qs_LPCTSTR:Int"}},
        PlainCase{"Arrow$(IN, OUT):x", "Arrow", "CStringNative", {"qs_IN:Int", "qs_OUT:Int"}},
        PlainCase{"Foo(qs_a, qs_a, IN):x", "Foo", "Void", {"qs_qs_a:Int", "qs_qs_a_2:Int", "IN:Int"}},
        PlainCase{"Get$(IN, IN, class):x", "Get", "CStringNative", {"qs_IN:Int", "qs_IN_2:Int", "_class:Int"}},
        PlainCase{"Foo(a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p):x",
                  "Foo",
                  "Void",
                  {"a:Int", "b:Int", "c:Int", "d:Int", "e:Int", "f:Int", "g:Int", "h:Int", "i:Int", "j:Int", "k:Int",
                   "l:Int", "m:Int", "n:Int", "o:Int", "p:Int"}}));

// Each of these is left to the general rules, and nothing is changed.
TEST(PlainLineTest, LeavesEveryOtherLineAlone) {
  const TextView lines[] = {
      "Foo%(a%, b#)",                              // no colon
      "Foo%(a%, b#)\nBar():x",                     // none before the line's end
      "Foo%(a%\n, b#):x",                          // a line's end inside
      "Foo%(a%\0, b#):x"sv,                        // a zero byte ends a line too
      "Foo%(a%\r, b#):x",                          // a carriage return is dropped
      "Foo(a:Int)",                                // the colon cuts the brackets
      "Foo%(a%, b#:x",                             // no ")" before the colon
      "Foo%%(a%):x",                               // two suffixes
      "Foo(a%#):x",                                // a second suffix
      "(a%, b):xyz",                               // no name
      "Foo)(a):xyz",                               // ")" before "("
      "F():x",                                     // shorter than eight codes
      "Foo(a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q):x",  // more parameters than a plain line holds
      "Foo(a, b):\r\n",                            // a carriage return after the colon
      "Foo(a, b):\"x\ry\"",                        // one inside the symbol
      "Foo(a, b):\"xyz",                           // a symbol that goes on past the text
      "Foo(a %):x",                                // a blank between a name and its suffix
      "Foo(%, a):x",                               // a suffix without a name
      "Foo(a(b)):x",                               // a bracket inside
      "  ; a comment(a):x",                        // blanks before what is no name
      "Context(a, b):x",                           // a pointer type that clashes
      "Other\xFF(a):x",                            // codes from 128 on
      "Foo(\xE9t\xE9):x",
      "Foo(a-b):x",  // a code that no name holds
      "3d(a):x",     // a digit first
      "Foo(a, 3d):x",
      "Foo(a, *3d):x",           // or once the cut has taken the "*" in front
      "Foo(a):\"a\tb\"",         // a control code inside the symbol
      "Foo(a):\"ab\nG():\"x\"",  // a line's end inside it
      "Foo(a):\" GetFoo\"",      // blanks at its ends
      "Foo(a):\"GetFoo \"",
      "Foo(a):\"a?\?/\"",  // question marks, which a literal may escape
      "Foo(a):\"?Foo@@YAXH@Z\"",
  };
  for (TextView line : lines) {
    FunctionList list;
    StartList(list);
    EXPECT_EQ(ParsePlainFunctionLine(PaddedLine(line), list), 0u) << ToUtf8(line);
    EXPECT_EQ(list.size(), 1u) << line;
  }
}

// The check itself: a record the general rules would not give, or a line
// they refuse, ends the run with both routes' views of it.
TEST(PlainLineDeathTest, CheckAbortsWhereTheRoutesDiffer) {
  FunctionList list;
  StartList(list);
  FunctionLineParser().ParseFunctionLine("Foo(a%)", {}, list);
  const FunctionData& record = list.back();
  EXPECT_DEATH(CheckAgainstGeneralRules("Foo(b%):x", record), "differ on the line \\[Foo\\(b%\\):x\\]");
  EXPECT_DEATH(CheckAgainstGeneralRules("Foo(a, *3d):x", record), "refused, Unusable name in Foo\\(a, \\*3d\\)!");
}

// The text may go on past the line, as the reader's buffer does: only the
// line is read.
TEST(PlainLineTest, ReadsTheLineAloneOutOfLongerText) {
  FunctionList list;
  StartList(list);
  EXPECT_EQ(ParsePlainFunctionLine(PaddedLine("dxF%(a, b$):\"dF\"\r\nG(c):x\n"), list), 16u);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_THAT(list.back().mparams, testing::ElementsAre("a:Int", "b:CStringNative"));
}

// A run of lines: each plain line that ends right after what the walk read
// is taken whole with its end; the run stops at a line of another shape, or
// at one with more after its symbol, of which it tells what it read.
TEST(PlainLineTest, TakesARunOfLinesUpToOneItCannotFinish) {
  struct Case {
    TextView text;
    std::size_t whole;
    std::size_t last;
    std::size_t records;  // appended
  };
  const Case cases[] = {
      {"F(a):\"f\"\nG(b):\"g\"\r\nH(c):\"h\"", 19, 8, 3},
      {"F(a):\"f\"\nG(b):\"g\"\r\n", 19, 0, 2},
      {"F(a):\"f\"\0G(b):\"g\" ; a comment\nH(c):\"h\"\n"sv, 9, 8, 2},
      {"F(a):\"f\"\n; comment\nG(b):\"g\"\n", 9, 0, 1},
      {"F(a):\"f\"\r\r\nG(b):\"g\"\n", 0, 8, 1},
      {"; comment\nF(a):\"f\"\n", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    FunctionList list;
    const PlainLines lines = ParsePlainFunctionLines(PaddedLine(c.text), list);
    EXPECT_EQ(lines.whole, c.whole);
    EXPECT_EQ(lines.last, c.last);
    EXPECT_EQ(list.size(), c.records);
  }
}

// An empty list is a file without functions so far: the walk takes its first
// line as any other.
TEST(PlainLineTest, TakesTheFirstFunctionLineToo) {
  FunctionList list;
  EXPECT_GT(ParsePlainFunctionLine(PaddedLine("dxSetValue1%(handle%):\"dSetValue1\""), list), 0u);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.front().fname, "dxSetValue1");
}

// Random declarations, mostly of the plain shape and often just off it:
// every line the plain walk takes gives what the general rules give.
TEST(PlainLineTest, AgreesWithTheGeneralRulesOnRandomLines) {
  const std::vector<std::string> names = {
      "dxF",     "F",        "dx",        "",    " G", "dx\xE9\xFF", "Name\xB5", "FindWindow",
      "type",    "abcdefgh", "abcdefghi", "x.y", "0",  "A_1",        "Create",   "dxSetValue12345",
      "Context", "qs_F",     "dxG",       "Get", "_",  "G1"};
  // The suffixes come from the table of type words, so that a suffix added
  // there is tried here at once, on both routes.
  std::vector<std::string> suffixes = {"", "", "*", ":"};
  for (const TypeWord& row : kTypeWords) {
    if (row.suffix == 0) continue;
    const std::string suffix(1, row.suffix);
    for (const std::string& shape : {suffix, suffix, " " + suffix, suffix + suffix, suffix + " ", "\t" + suffix})
      suffixes.push_back(shape);
  }
  std::vector<std::string> params = {"x",        "type",
                                     "method",   "int",
                                     "global",   "Global",
                                     "select",   "end",
                                     "class",    "do",
                                     "H",        "W",
                                     "W%",       "a_3",
                                     "a",        "p*",
                                     "e.Entity", "",
                                     " ",        "\t",
                                     "b ",       "ty%pe",
                                     "x\xE9",    "\xB5",
                                     "abcdefgh", "abcdefghijklmnop",
                                     "x%#",      "(",
                                     ":",        "MAX_PATH",
                                     "WIN32",    "IN",
                                     "LPCTSTR",  "qs_String",
                                     "3d",       "count",
                                     "n1",       "_",
                                     "Z"};
  for (const TypeWord& row : kTypeWords) {
    if (row.suffix == 0) continue;
    for (const std::string name : {"x", "y", "a", "type", "string", "W", "e.Entity", "p*", "ty", " b", "c\t"}) {
      params.push_back(name + row.suffix);
    }
  }
  const std::vector<std::string> separators = {",", ",", ", ", ",  ", ", ", " ,", ",\t"};
  const std::vector<std::string> tails = {"", "", "", "", "", "", " ", "x", "(b%)", ")", "%#$"};
  const std::vector<std::string> symbols = {"\"x\"",     "\"x\"",    "\"x\"",    "\"x\"", "\"x\"",    "\"dF\"",
                                            "\"F\"",     "\"\"",     " \"x\"",   "x",     "\"a\\b\"", "\"\t\"",
                                            "\"a\rb\"",  "\"\xE9\"", "\"_F@8\"", "\"x",   "\" x\"",   "\"x\t\"",
                                            "\"a?\?/\"", "\"?F@@\"", "\"G x\""};
  std::mt19937 rng(20240601);
  const auto pick = [&rng](const std::vector<std::string>& pool) {
    return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
  };
  int taken = 0;
  for (int i = 0; i < 60000; ++i) {
    std::string line = pick(names) + pick(suffixes) + "(";
    const int count = std::uniform_int_distribution<int>(0, 17)(rng);
    for (int n = 0; n < count; ++n) line += (n == 0 ? "" : pick(separators)) + pick(params);
    line += ")" + pick(tails) + ":" + pick(symbols) + "\n";
    FunctionList list;
    StartList(list);
    const std::size_t read = ParsePlainFunctionLine(PaddedLine(line), list);
    if (read == 0) {
      EXPECT_EQ(list.size(), 1u) << ToUtf8(line);
      continue;
    }
    ExpectReadUpToTheLineEnd(line, read);
    ++taken;
    ExpectSameAsGeneralRules(TextView(line).substr(0, read), list.back());
  }
  // Enough lines of each kind to be a test at all.
  EXPECT_GT(taken, 500);
  EXPECT_LT(taken, 54000);
}

}  // namespace
}  // namespace quillstem
