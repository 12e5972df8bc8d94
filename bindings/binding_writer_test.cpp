/*
 * Checks the text of the Monkey module byte for byte: single function lines against a table, the
 * line total of a whole module, and lines that meet the end of the writer's buffer. Records come
 * from a test helper and go through a LineWriter into a memory sink, whose bytes are compared
 * after a flush. The buffer test drives both routes a function line can take, in one piece or
 * piecewise, which depend on the room left.
 */
#include "bindings/binding_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/memory_streams.h"
#include "tests/support/test_records.h"

namespace quillstem {
namespace {

template <typename Write>
std::string Output(Write write) {
  MemorySink sink;
  LineWriter writer(sink);
  write(writer);
  // The writer buffers, so a short output may not have reached the sink until this call.
  writer.Flush();
  return sink.bytes();
}

TEST(WriteBindingFunctionTest, Lines) {
  struct Case {
    FunctionData record;
    std::string_view line;
  };
  RecordsForTests records;
  // Expected lines include their CR LF, so a lost line end fails too. Where a record has both a
  // string result and a native name, the wrapper wins: the line binds to qs_String_ and the name,
  // not to qs_ and the name.
  const Case cases[] = {
      {records.Add("dxGetValue", "Float", {"a:Int", "s:CStringNative"}),
       "\tFunction dxGetValue:Float (a:Int, s:CStringNative)\r\n"},
      {records.Add("Name", "Void", {""}), "\tFunction Name:Void ()\r\n"},
      // Empty texts keep their position, unlike in the glue source.
      {records.Add("Mid", "Int", {"a:Int", "", "b:Int"}), "\tFunction Mid:Int (a:Int, , b:Int)\r\n"},
      {records.Add("Two", "Int", {"", ""}), "\tFunction Two:Int (, )\r\n"},
      {records.Add("Esc", "Void", {"_type:Int", "__method:Float"}),
       "\tFunction Esc:Void (_type:Int, __method:Float)\r\n"},
      // Words are written as they are, even those the glue source rejects.
      {records.Add("Odd", "Int:Float", {"a:Int b", "nocolon"}), "\tFunction Odd:Int:Float (a:Int b, nocolon)\r\n"},
      {records.Add("", "Void", {"a:Int"}), "\tFunction :Void (a:Int)\r\n"},
      {records.Add("None", "Void", {}), "\tFunction None:Void ()\r\n"},
      {records.Add("Hi\xE9\xFF", "Int", {"\xE9:Int"}), "\tFunction Hi\xE9\xFF:Int (\xE9:Int)\r\n"},
      // A native name binds the Monkey name to the glue's renamed variable.
      {records.Add("GetActiveWindow", "Int", {""}, kWithNativeName),
       "\tFunction GetActiveWindow:Int ()=\"qs_GetActiveWindow\"\r\n"},
      {records.Add("FindWindow", "Int", {"_class:CStringNative", "title:CStringNative"}, kWithNativeName),
       "\tFunction FindWindow:Int (_class:CStringNative, title:CStringNative)=\"qs_FindWindow\"\r\n"},
      // Texts of more than 16 and more than 32 bytes.
      {records.Add("dxFunctionNameOfThirtyFourBytes_xy", "Float",
                   {"aNameOfSeventeenB:Int", "aParameterNameOfThirtyFiveBytes_xyz:Float"}, kWithNativeName),
       "\tFunction dxFunctionNameOfThirtyFourBytes_xy:Float (aNameOfSeventeenB:Int, "
       "aParameterNameOfThirtyFiveBytes_xyz:Float)=\"qs_dxFunctionNameOfThirtyFourBytes_xy\"\r\n"},
      // A string result is a Monkey String, bound to the glue's wrapper, which
      // calls the renamed variable itself.
      {records.Add("dxGetName", "CStringNative", {"h:Int", "s:CStringNative"}),
       "\tFunction dxGetName:String (h:Int, s:CStringNative)=\"qs_String_dxGetName\"\r\n"},
      {records.Add("dxFunctionNameOfThirtyFourBytes_xy", "CStringNative", {""}, kWithNativeName),
       "\tFunction dxFunctionNameOfThirtyFourBytes_xy:String ()=\"qs_String_dxFunctionNameOfThirtyFourBytes_xy\"\r\n"},
      // Only the type word exactly.
      {records.Add("Near", "CStringNative ", {""}), "\tFunction Near:CStringNative  ()\r\n"},
  };
  for (const Case& c : cases) {
    // Names such as "Hi\xE9\xFF" are not valid UTF-8, so they are converted before they go into a
    // failure message.
    SCOPED_TRACE(ToUtf8(c.record.fname));
    EXPECT_EQ(Output([&](LineWriter& w) { WriteBindingFunction(w, c.record); }), c.line);
  }
}

std::size_t CountLines(const std::string& bytes) {
  std::size_t count = 0;
  // Searching on from at + 2 steps over the pair just found, so "a\r\n\r\n" counts as two lines,
  // at 1 and at 3.
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++count;
  return count;
}

class BindingLineCountTest : public testing::TestWithParam<std::size_t> {};

TEST_P(BindingLineCountTest, TwentyPlusOnePerRecord) {
  RecordsForTests records;
  const FunctionData& record = records.Add("dxGetValue", "Float", {"a:Int", "s:CStringNative"});
  const std::string bytes = Output([&](LineWriter& w) {
    WriteBindingPreamble(w);
    for (std::size_t i = 0; i < GetParam(); ++i) WriteBindingFunction(w, record);
    WriteBindingTail(w);
  });
  // The preamble gives 18 lines and the tail 2, so three records make 23.
  EXPECT_EQ(CountLines(bytes), 20 + GetParam());
  // With as many LF bytes as CR LF pairs, no line ends in a bare LF.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), static_cast<std::ptrdiff_t>(20 + GetParam()));
  EXPECT_TRUE(bytes.ends_with("\r\nPublic\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Records, BindingLineCountTest, testing::Values(0, 1, 3));

// A line is written whole and the same whether it fits the buffer's room,
// ends at its very end or reaches past it.
TEST(BindingBufferEndTest, LinesAcrossTheEndOfTheBufferAreWrittenWhole) {
  RecordsForTests records;
  records.Add("dxGetValue", "Float", {"a:Int", "s:CStringNative"});
  records.Add("Mid", "Int", {"a:Int", "", "b:Int"});
  records.Add("FindWindow", "Int", {"_class:CStringNative", "title:CStringNative"}, kWithNativeName);
  // A type word like this can be used here because the module's lines map no types; the glue's
  // typedef would throw for it.
  records.Add("dxFunctionNameOfThirtyFourBytes_xy", "Odd:Type",
              {"aParameterNameOfThirtyFiveBytes_xyz:Float", "", "q:Int", "r:Int", "s:Int", "t:Int", "u:Int"});
  records.Add("None", "Void", {});
  const auto afterFill = [&](std::size_t fill) {
    MemorySink sink;
    LineWriter writer(sink);
    writer.Put(std::string(fill, '#'));
    for (const FunctionData& record : records.list()) WriteBindingFunction(writer, record);
    writer.Flush();
    return sink.bytes().substr(fill);
  };
  const std::string alone = afterFill(0);
  // The first fill leaves one spare byte after the output and the last leaves no room at all, so
  // the buffer's end passes over every byte of the lines. The output must stay smaller than the
  // buffer: otherwise the unsigned subtraction wraps and the loop never runs.
  for (std::size_t fill = LineWriter::kBufferSize - alone.size() - 1; fill <= LineWriter::kBufferSize; ++fill) {
    SCOPED_TRACE(fill);
    ASSERT_EQ(afterFill(fill), alone);
  }
}

}  // namespace
}  // namespace quillstem
