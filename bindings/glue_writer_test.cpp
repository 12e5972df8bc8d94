#include "bindings/glue_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/fatal_error.h"
#include "tests/support/memory_streams.h"
#include "tests/support/test_records.h"

namespace quillstem {
namespace {

// The lines of a whole output, each of which must end in CR LF.
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", from)) {
    lines.push_back(bytes.substr(from, end - from));
    from = end + 2;
  }
  EXPECT_EQ(from, bytes.size()) << "output does not end in CR LF";
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line break in: " << line;
  }
  return lines;
}

template <typename Write>
std::vector<std::string> Lines(Write write) {
  MemorySink sink;
  LineWriter writer(sink);
  write(writer);
  writer.Flush();
  return SplitLines(sink.bytes());
}

// What follows the typedefs, in the order WriteGlueAndModule writes it.
void WriteGlueBody(LineWriter& w, const FunctionList& list) {
  WriteGluePointers(w, list);
  WriteGlueLoader(w, list);
  WriteGlueStringWrappers(w, list);
}

std::string TypedefLine(const FunctionData& record) {
  const std::vector<std::string> lines = Lines([&](LineWriter& w) { WriteGlueTypedef(w, record); });
  return lines.size() == 1 ? lines[0] : "(" + std::to_string(lines.size()) + " lines)";
}

TEST(WriteGlueTypedefTest, Lines) {
  struct Case {
    FunctionData record;
    std::string_view line;
  };
  RecordsForTests records;
  const Case cases[] = {
      {records.Add("dxGetValue", "Float", {"a:Int", "s:CStringNative"}),
       "BBDECL typedef float (__stdcall *LPDGETVALUE)( int a,LPCTSTR s );"},
      {records.Add("Name", "Void", {""}), "BBDECL typedef void (__stdcall *LPNAME)( );"},
      {records.Add("Mid", "Int", {"a:Int", "", "b:Int"}), "BBDECL typedef int (__stdcall *LPMID)( int a,int b );"},
      {records.Add("dxSetValue", "Int", {"handle:Int", "value:Float"}),
       "BBDECL typedef int (__stdcall *LPDSETVALUE)( int handle,float value );"},
      {records.Add("None", "CStringNative", {}), "BBDECL typedef LPCTSTR (__stdcall *LPNONE)( );"},
      {records.Add("", "", {""}), "BBDECL typedef void (__stdcall *LP)( );"},
      // A text with no colon has no type word and is left out.
      {records.Add("Odd", "Void", {"nocolon", "x:Int"}), "BBDECL typedef void (__stdcall *LPODD)( int x );"},
      // Only the first colon separates the name from the type word; an empty
      // type word maps to void.
      {records.Add("Odd", "Void", {"p:", ":Int"}), "BBDECL typedef void (__stdcall *LPODD)( void p,int  );"},
      {records.Add("_t", "Int", {"_type:Int", "__method:Float"}),
       "BBDECL typedef int (__stdcall *LP_T)( int _type,float __method );"},
      // The colon is looked for a word of eight bytes at a time: at the end of
      // the first word, at the start of the second, further on.
      {records.Add("Far", "Void", {"abcdefg:Int", "abcdefgh:Float", "abcdefghijklmnopq:CStringNative"}),
       "BBDECL typedef void (__stdcall *LPFAR)( int abcdefg,float abcdefgh,LPCTSTR abcdefghijklmnopq );"},
      // In memory "ab" is followed by the colon of the next text, which is
      // not its own.
      {records.Add("Next", "Void", {"ab", ":Int"}), "BBDECL typedef void (__stdcall *LPNEXT)( int  );"},
      // Names and a pointer type of more than 16 and more than 32 bytes.
      {records.Add("dxFunctionNameOfThirtyFourBytes_xy", "Float",
                   {"aNameOfSeventeenB:Int", "aParameterNameOfThirtyFiveBytes_xyz:Float"}),
       "BBDECL typedef float (__stdcall *LPDFUNCTIONNAMEOFTHIRTYFOURBYTES_XY)( int aNameOfSeventeenB,float "
       "aParameterNameOfThirtyFiveBytes_xyz );"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.record.fname));
    EXPECT_EQ(TypedefLine(c.record), c.line);
  }
}

TEST(WriteGlueTypedefTest, UnmappedTypeWritesNothing) {
  struct Case {
    FunctionData record;
    TextView message;
  };
  RecordsForTests records;
  const Case cases[] = {
      {records.Add("F", "Int:Float", {"a:Int"}), "Unimplemented type: Int:Float"},
      // The result is mapped before the parameters.
      {records.Add("F", "Bad", {"a:Worse"}), "Unimplemented type: Bad"},
      // Of several unmapped parameters the first is reported.
      {records.Add("F", "Int", {"a:Int", "b:Int b", "c:Void"}), "Unimplemented type: Int b"},
      {records.Add("F", "Int", {"a:Void", "b:Int b"}), "Unimplemented type: Void"},
      // The type word is everything after the first colon.
      {records.Add("F", "Int", {"a:Int:Float"}), "Unimplemented type: Int:Float"},
      {records.Add("F", "Int", {"aLongerName:Int:"}), "Unimplemented type: Int:"},
      {records.Add("F", "Int", {"b:Int", "aLongerName:Void"}), "Unimplemented type: Void"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.message));
    MemorySink sink;
    LineWriter writer(sink);
    try {
      WriteGlueTypedef(writer, c.record);
      ADD_FAILURE() << "no fatal error";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.message(), c.message);
    }
    writer.Flush();
    EXPECT_EQ(sink.bytes(), "");
  }
}

// The first `n` of three sample records.
void AddSamples(RecordsForTests& records, std::size_t n) {
  if (n > 0) records.Add("dxGetValue", "Float", {"a:Int", "s:CStringNative"});
  if (n > 1) records.Add("Name", "Void", {""});
  if (n > 2) records.Add("dxSetValue", "Int", {"handle:Int", "value:Float"});
}

class GlueLineCountTest : public testing::TestWithParam<std::size_t> {};

TEST_P(GlueLineCountTest, ThirtySevenPlusNinePerRecord) {
  RecordsForTests records;
  AddSamples(records, GetParam());
  const std::vector<std::string> lines = Lines([&](LineWriter& w) {
    WriteGluePreamble(w);
    for (const FunctionData& record : records.list()) WriteGlueTypedef(w, record);
    WriteGlueBody(w, records.list());
  });
  EXPECT_EQ(lines.size(), 37 + 9 * GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, GlueLineCountTest, testing::Values(0, 1, 3));

TEST(WriteGlueBodyTest, DeclarationAndLookupBlockOfARecord) {
  RecordsForTests records;
  AddSamples(records, 3);
  const std::vector<std::string> lines = Lines([&](LineWriter& w) { WriteGlueBody(w, records.list()); });

  EXPECT_EQ(std::count(lines.begin(), lines.end(), "LPDGETVALUE dxGetValue;"), 1);
  const auto first = std::find(lines.begin(), lines.end(),
                               "\t\tdxGetValue = (LPDGETVALUE)GetProcAddress ((HMODULE)QS_DLL, \"dGetValue\");");
  ASSERT_NE(first, lines.end());
  ASSERT_GE(lines.end() - first, 7);
  const std::vector<std::string> block(first, first + 7);
  const std::vector<std::string> expected = {
      "\t\tdxGetValue = (LPDGETVALUE)GetProcAddress ((HMODULE)QS_DLL, \"dGetValue\");",
      "",
      "\t\tif (dxGetValue == NULL)",
      "\t\t{",
      "\t\t\tcout << \"Function dxGetValue (\\\"dGetValue\\\") declared but not found in DLL!\\n\";",
      "\t\t}",
      "",
  };
  EXPECT_EQ(block, expected);
}

// The typedef, the symbol and the message keep the function's own name; only
// the variable, in its declaration, lookup and test, takes the native name.
TEST(WriteGlueBodyTest, NativeNameNamesThePointerVariable) {
  RecordsForTests records;
  const FunctionData& record = records.Add("dxFindWindow", "Int", {"a:Int"}, kWithNativeName);
  EXPECT_EQ(Lines([&](LineWriter& w) { WriteGlueTypedef(w, record); }),
            std::vector<std::string>{"BBDECL typedef int (__stdcall *LPDFINDWINDOW)( int a );"});
  const std::vector<std::string> lines = Lines([&](LineWriter& w) { WriteGlueBody(w, records.list()); });
  const std::vector<std::string> expected = {
      "",      "LPDFINDWINDOW qs_dxFindWindow;",
      "",      "BBDECL int InitDLL ()",
      "{",     "QS_DLL = LoadLibrary (\"quillstem.dll\");",
      "",      "if (QS_DLL != NULL)",
      "\t{",   "\t\tqs_dxFindWindow = (LPDFINDWINDOW)GetProcAddress ((HMODULE)QS_DLL, \"dFindWindow\");",
      "",      "\t\tif (qs_dxFindWindow == NULL)",
      "\t\t{", "\t\t\tcout << \"Function dxFindWindow (\\\"dFindWindow\\\") declared but not found in DLL!\\n\";",
      "\t\t}", "",
  };
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())),
            expected);
}

// A declared symbol is the name looked up and the name the message gives;
// the pointer type and the variable keep the function's own name.
TEST(WriteGlueBodyTest, DeclaredSymbolIsLookedUp) {
  RecordsForTests records;
  records.Add("api_GetActiveWindow", "Int", {""}, false, "GetActiveWindow");
  const std::vector<std::string> lines = Lines([&](LineWriter& w) { WriteGlueBody(w, records.list()); });
  const auto first = std::find(lines.begin(), lines.end(), "LPAPI_GETACTIVEWINDOW api_GetActiveWindow;");
  ASSERT_NE(first, lines.end());
  const auto lookup = std::find(first, lines.end(),
                                "\t\tapi_GetActiveWindow = (LPAPI_GETACTIVEWINDOW)GetProcAddress ((HMODULE)QS_DLL, "
                                "\"GetActiveWindow\");");
  ASSERT_GE(lines.end() - lookup, 5);
  EXPECT_EQ(lookup[4],
            "\t\t\tcout << \"Function api_GetActiveWindow (\\\"GetActiveWindow\\\") declared but not found in "
            "DLL!\\n\";");
}

// After the string helper the glue reads a string result into a Monkey
// String: one helper for the file, one wrapper per such function, in order.
TEST(WriteGlueBodyTest, StringResultsAreWrapped) {
  RecordsForTests records;
  records.Add("dxGetName", "CStringNative", {"h:Int", "", "dxGetName:CStringNative"});
  records.Add("dxSetValue", "Int", {"handle:Int"});
  records.Add("GetCommandLine", "CStringNative", {""}, kWithNativeName);
  records.Add("Odd", "CStringNative", {"nocolon", "x:Float"});
  const std::vector<std::string> lines = Lines([&](LineWriter& w) { WriteGlueBody(w, records.list()); });
  const auto helper = std::find(lines.begin(), lines.end(), "\treturn S.ToCString<char>();");
  ASSERT_NE(helper, lines.end());
  const std::vector<std::string> expected = {
      "\treturn S.ToCString<char>();",
      "}",
      "",
      "String qs_String (LPCTSTR text)",
      "{",
      "\treturn text != NULL ? String ((const unsigned char *) text) : String ();",
      "}",
      "",
      "String qs_String_dxGetName( int h,LPCTSTR dxGetName )",
      "{",
      "\treturn qs_String (::dxGetName (h,dxGetName));",
      "}",
      "",
      "String qs_String_GetCommandLine( )",
      "{",
      "\treturn qs_String (::qs_GetCommandLine ());",
      "}",
      "",
      "String qs_String_Odd( float x )",
      "{",
      "\treturn qs_String (::Odd (x));",
      "}",
  };
  EXPECT_EQ(std::vector<std::string>(helper, lines.end()), expected);
}

// Without a string result the file ends with the string helper, as it did.
TEST(WriteGlueBodyTest, NoStringResultNoWrapper) {
  RecordsForTests records;
  AddSamples(records, 3);
  const std::vector<std::string> lines = Lines([&](LineWriter& w) { WriteGlueBody(w, records.list()); });
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "\treturn S.ToCString<char>();");
  EXPECT_EQ(lines.back(), "}");
}

TEST(WriteGlueBodyTest, RecordsKeepTheirOrder) {
  RecordsForTests records;
  AddSamples(records, 3);
  const std::vector<std::string> lines = Lines([&](LineWriter& w) { WriteGlueBody(w, records.list()); });
  const auto at = [&lines](std::string_view line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  const auto get = at("LPDGETVALUE dxGetValue;");
  const auto name = at("LPNAME Name;");
  const auto set = at("LPDSETVALUE dxSetValue;");
  EXPECT_LT(get, name);
  EXPECT_LT(name, set);
  const auto lookupGet = at("\t\tif (dxGetValue == NULL)");
  const auto lookupName = at("\t\tif (Name == NULL)");
  const auto lookupSet = at("\t\tif (dxSetValue == NULL)");
  EXPECT_LT(set, lookupGet);
  EXPECT_EQ(lookupName - lookupGet, 7);
  EXPECT_EQ(lookupSet - lookupName, 7);
}

TEST(WriteGlueBodyTest, InitDllFailsWhenTheLibraryDoesNotLoad) {
  RecordsForTests none;
  const std::vector<std::string> lines = Lines([&](LineWriter& w) { WriteGlueBody(w, none.list()); });
  const auto success = std::find(lines.begin(), lines.end(), "\t\treturn 1;");
  ASSERT_GE(lines.end() - success, 4);
  EXPECT_EQ(success[1], "\t}");
  EXPECT_EQ(success[2], "\treturn 0;");
  EXPECT_EQ(success[3], "}");
}

// Records whose lines take the writer's fast way when they fit the buffer
// and its piecewise way when they reach past its end.
void AddRecordsOfEveryShape(RecordsForTests& records) {
  AddSamples(records, 3);
  records.Add("dxFindWindow", "Int", {"a:Int", "", "nocolon", "b:CStringNative"}, kWithNativeName);
  records.Add("dxFunctionNameOfThirtyFourBytes_xy", "Void",
              {"aParameterNameOfThirtyFiveBytes_xyz:Float", "p:", "q:Int", "r:Int", "s:Int", "t:Int", "u:Int", "v:Int",
               "w:Int", "x:Float", "y:Float"});
  records.Add("dxStringResultOfThirtyFourBytes_xy", "CStringNative",
              {"aParameterNameOfThirtyFiveBytes_xyz:CStringNative", "", "nocolon", "q:Int", "r:Float", "s:Int", "t:Int",
               "u:Int", "v:Int", "w:Int"},
              kWithNativeName);
}

// The output of `write` after `fill` bytes that were already in the buffer.
template <typename Write>
std::string AfterFill(std::size_t fill, Write write) {
  MemorySink sink;
  LineWriter writer(sink);
  writer.Put(std::string(fill, '#'));
  try {
    write(writer);
  } catch (const FatalError&) {
  }
  writer.Flush();
  return sink.bytes().substr(std::min(fill, sink.bytes().size()));
}

// Every line of a record is written whole and the same whether it fits the
// buffer's room, ends at its very end or reaches past it.
TEST(GlueBufferEndTest, LinesAcrossTheEndOfTheBufferAreWrittenWhole) {
  RecordsForTests records;
  AddRecordsOfEveryShape(records);
  const auto write = [&](LineWriter& w) {
    for (const FunctionData& record : records.list()) WriteGlueTypedef(w, record);
    WriteGlueBody(w, records.list());
  };
  const std::string alone = AfterFill(0, write);
  ASSERT_GT(alone.size(), 1000u);
  for (std::size_t fill = LineWriter::kBufferSize - alone.size() - 1; fill <= LineWriter::kBufferSize; ++fill) {
    SCOPED_TRACE(fill);
    ASSERT_EQ(AfterFill(fill, write), alone);
  }
}

// An unmapped type leaves nothing of its typedef line behind, also when the
// line would have reached past the end of the buffer.
TEST(GlueBufferEndTest, UnmappedTypeAcrossTheEndOfTheBufferWritesNothing) {
  RecordsForTests records;
  const FunctionData& record = records.Add("dxF", "Int", {"a:Int", "b:Float", "c:Int", "d:Bad", "e:Int"});
  for (std::size_t fill = LineWriter::kBufferSize - 120; fill <= LineWriter::kBufferSize; ++fill) {
    SCOPED_TRACE(fill);
    ASSERT_EQ(AfterFill(fill, [&](LineWriter& w) { WriteGlueTypedef(w, record); }), "");
  }
}

}  // namespace
}  // namespace quillstem
