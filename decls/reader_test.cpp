#include "decls/reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "base/fatal_error.h"
#include "tests/support/memory_streams.h"

namespace quillstem {
namespace {

using namespace std::string_view_literals;

// Made in place: a list cannot be moved, its records point into it.
struct Outcome {
  explicit Outcome(std::string_view file, std::size_t chunk = SIZE_MAX) {
    // Source and reader end with the constructor, while `list` is examined afterwards: a record
    // still pointing into the reader's buffer would dangle by then.
    MemorySource source(file, chunk);
    LineReader reader(source, file.size());
    stop = ReadDeclarations(reader, list);
  }

  FunctionList list;
  std::vector<Text> stop;
};

// Returning the temporary directly builds it in the caller's variable; a named local here would
// need the move that the list does not allow.
Outcome Read(std::string_view file) { return Outcome(file); }

std::vector<Text> Names(const FunctionList& list) {
  std::vector<Text> names;
  for (const FunctionData& record : list) names.emplace_back(record.fname);
  return names;
}

constexpr char kNoColon[] = "Not taken lines without colons into account! Doh!";

struct FileCase {
  const char* name;
  std::string_view file;
  std::vector<Text> fnames;
  std::vector<Text> stop;
};

const FileCase kFileCases[] = {
    {"Empty", ""sv, {}, {}},
    {"OnlyCommentsLibraryAndEmptyLines", "; header\n\n.lib \"quillstem.dll\"\n;\n"sv, {}, {}},
    {"OneFunction", ".lib \"q.dll\"\nA%(x%):\"dA\"\n"sv, {"A"}, {}},
    {"LastLineWithoutLineFeed", "A():\"a\"\nB():\"b\""sv, {"A", "B"}, {}},
    {"CrLfLikeLf", ".lib \"q.dll\"\r\n\r\nA():\"a\"\r\nB():\"b\"\r\n"sv, {"A", "B"}, {}},
    {"LibraryKeywordUpperCase", ".LIB \"Q.DLL\"\nA():\"a\"\n"sv, {"A"}, {}},
    {"LibraryKeywordMixedCaseIndented", " \t.LiB \"q\"\nA():\"a\"\n"sv, {"A"}, {}},
    {"LongerKeywordIsALibraryLine", ".library \"q.dll\"\nA():\"a\"\n"sv, {"A"}, {}},
    {"LibraryNameWithoutClosingQuote", ".lib \"q.dll\nA():\"a\"\n"sv, {"A"}, {}},
    {"TwoQuotesAtTheEndNameAQuote", ".lib \"\"\nA():\"a\"\n"sv, {"A"}, {}},
    {"NoQuote", "A():\"a\"\n.lib q.dll\nB():\"b\"\n"sv, {"A"}, {"No DLL line!"}},
    {"QuoteAsLastCharacter", "A():\"a\"\n.lib \"\nB():\"b\"\n"sv, {"A"}, {"No DLL found!"}},
    {"QuoteAsLastCharacterBeforeCrLf", ".lib \"\r\nB():\"b\"\r\n"sv, {}, {"No DLL found!"}},
    {"ThreeBlanks", "A():\"a\"\n   \nB():\"b\"\n"sv, {"A"}, {kNoColon, "   "}},
    {"LoneTab", "A():\"a\"\n\t\nB():\"b\"\n"sv, {"A"}, {kNoColon, "\t"}},
    {"NoColon", "A():\"a\"\nB(x%) \"b\"\nC():\"c\"\n"sv, {"A"}, {kNoColon, "B(x%) \"b\""}},
    {"NoColonIsShownRawWithHighBytes", "\xE9t\xE9()\n"sv, {}, {kNoColon, "\xE9t\xE9()"}},
    {"LaterLinesNeverRead", "A():\"a\"\n.lib\nB()\n.lib \"\nBad%:\"x\"\n"sv, {"A"}, {"No DLL line!"}},
    {"TabIndentedComment", "\t; comment\nA():\"a\"\n"sv, {"A"}, {}},
    {"CommentWithColonsBracketsQuotes", "; F%(a):\"x\" \"\nA():\"a\"\n;:\n"sv, {"A"}, {}},
    {"CommentAfterBlanksAndControlCodes", "\x01\x1F ;x\nA():\"a\"\n"sv, {"A"}, {}},
    {"BomBeforeLibraryLine", "\xEF\xBB\xBF.lib \"q.dll\"\nA():\"a\"\n"sv, {}, {kNoColon, "\xEF\xBB\xBF.lib \"q.dll\""}},
    {"CrOnlyFileIsOneLine", ".lib \"q.dll\"\rA():\"a\"\rB():\"b\"\r"sv, {}, {}},
    {"ZeroByteEndsALine", "A():\"a\"\0B():\"b\"\0"sv, {"A", "B"}, {}},
    {"ColonCutsTheLine", "A%(x%):\"dA\" ; :B(y)\n"sv, {"A"}, {}},
};

class ReadDeclarationsTest : public testing::TestWithParam<FileCase> {};

TEST_P(ReadDeclarationsTest, RecordsAndStop) {
  const Outcome outcome = Read(GetParam().file);
  EXPECT_EQ(Names(outcome.list), GetParam().fnames);
  EXPECT_EQ(outcome.stop, GetParam().stop);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadDeclarationsTest, testing::ValuesIn(kFileCases),
                         [](const testing::TestParamInfo<FileCase>& param_info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // hold only letters, digits and underscores.
                           return std::string(param_info.param.name);
                         });

TEST(ReadDeclarationsTest, NoFunctionLineLeavesTheListAbsent) {
  EXPECT_FALSE(Read("").list.size() != 0);
  EXPECT_FALSE(Read("; only\n.lib \"q.dll\"\n").list.size() != 0);
  EXPECT_FALSE(Read("   \nA():\"a\"\n").list.size() != 0);
}

TEST(ReadDeclarationsTest, TheParserGetsTheRawTextBeforeTheFirstColon) {
  const Outcome outcome = Read("  dxGet#(a%, s$) :\"dGet\":x(b%)\n");
  ASSERT_TRUE(outcome.list.size() != 0);
  ASSERT_EQ(outcome.list.size(), 1u);
  const FunctionData& record = outcome.list.front();
  EXPECT_EQ(record.fname, "dxGet");
  EXPECT_EQ(record.rtype, "Float");
  EXPECT_THAT(record.mparams, testing::ElementsAre("a:Int", "s:CStringNative"));
}

// The parser sees the raw line up to its first colon: a colon inside the
// brackets, or at the start, cuts the declaration before its closing bracket.
TEST(ReadDeclarationsTest, ColonBeforeTheClosingBracketIsFatal) {
  // A colon in first place leaves the parser an empty text, hence nothing between "in" and "!". In
  // the last case `%` already reads `:Int` in the message, so the suffix is replaced before the
  // brackets are checked.
  const std::pair<std::string_view, TextView> cases[] = {
      {"A():\"a\"\nFoo(a:Int):\"dFoo\"\n", "Missing brackets in Foo(a!"},
      {":\"dFoo\"\n", "Missing brackets in !"},
      // The raw line goes to the parser, leading blanks and all.
      {" \tBad%  :\"dBad\"\n", "Missing brackets in  \tBad:Int  !"},
  };
  for (const auto& [file, message] : cases) {
    try {
      Read(file);
      // Not fatal to the test, so the remaining cases still run.
      ADD_FAILURE() << "no fatal error for " << file;
    } catch (const FatalError& error) {
      EXPECT_EQ(error.message(), message);
    }
  }
}

// The symbol after the colon, on the file's first function line (which takes
// the general rules) as on the next.
TEST(ReadDeclarationsTest, KeepsTheDeclaredSymbol) {
  const Outcome outcome = Read(
      "api_First%():\"First\"\r\n"
      "api_Second%():\"Second\"\r\n"
      "api_Third%(): \"Cr\rThird\"\r\n"
      "dxFourth():\"dFourth\"\r\n"
      "dxFifth():\"\"\r\n");
  ASSERT_TRUE(outcome.list.size() != 0);
  std::vector<Text> symbols;
  for (const FunctionData& record : outcome.list) symbols.push_back(record.symbol().Joined());
  EXPECT_THAT(symbols, testing::ElementsAre("First", "Second", "CrThird", "dFourth", "dFifth"));
}

// Every record field the writers read, as one text per record.
std::vector<Text> Records(const FunctionList& list) {
  std::vector<Text> records;
  if (list.size() == 0) return records;
  for (const FunctionData& record : list) {
    Text text = Join({record.fname, "|", record.rtype, "|", record.glue.pointerType(), "|", record.symbol().Joined(),
                      record.glue.hasNativeName ? "|native" : "|"});
    for (const Parameter& param : record.mparams) text.append("|").append(param.text);
    records.push_back(std::move(text));
  }
  return records;
}

// Read in chunks of one byte, no line is ever whole in the reader's buffer
// and every one goes the long way; read whole, most take the plain walk.
// Between the two, lines straddle refills at every point. All give the same
// records and stops.
// The byte order mark's codes become part of the first name, which no
// output could take: the run ends there, before any output is opened.
TEST(ReadDeclarationsTest, ByteOrderMarkBeforeAFunctionLineIsFatal) {
  try {
    Read(
        "\xEF\xBB\xBF"
        "A():\"a\"\n"sv);
    FAIL() << "no fatal error";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.message(),
              "Unusable name in \xEF\xBB\xBF"
              "A()!");
  }
}

TEST(ReadDeclarationsTest, SameRecordsHoweverTheFileArrives) {
  const std::string_view file =
      "; header\r\n.lib \"quillstem.dll\"\r\n"
      "dxFirst%(a%):\"dFirst\"\r\n"
      "dxSetValue1%(handle%, value#, name$):\"dSetValue1\"\r\n"
      "dxSetType5(handle%,type%):\"dSetType5\"\n"
      "dxMoveEntity6(entity, x#, y#, z#, global):\"dMoveEntity6\"\r\n"
      "dxVersion4%():\"dVersion4\"\0"
      "FindWindow%(class$, title$):\"x\"\r\r\n"
      "Font%(H%, W%, E%, O%, W%):\"x\"\r\n"
      "  Spaced%( a ):\"x\"\r\n"
      "Odd%(p*, e.Entity, ,):\"x\"\n"
      "Cr\r%(a%):\"x\"\n"
      "High_9(x%):\"x\"\n"
      "dxTail%(a%) tail:\"x\" more\n"
      "api_Get%():\"GetActiveWindow\"\r\n"
      "Blanks%(a): \t\"Blanks@4\"\r\n"
      "CrInside%(a):\"Cr\rInside\"\r\n"
      "Escaped%(a):\"a\\b\"\r\n"
      "Unclosed%(a):\"abc\r\n"
      "dxLast$(s$):\"dLast\""sv;
  const Outcome whole(file);
  ASSERT_TRUE(whole.list.size() != 0);
  EXPECT_EQ(whole.list.size(), 18u);
  for (std::size_t chunk = 1; chunk <= 80; ++chunk) {
    const Outcome pieces(file, chunk);
    EXPECT_EQ(Records(pieces.list), Records(whole.list)) << "chunk " << chunk;
    EXPECT_EQ(pieces.stop, whole.stop) << "chunk " << chunk;
  }
}

}  // namespace
}  // namespace quillstem
