#include "bindings/binding_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/memory_streams.h"

namespace quillstem {
namespace {

template <typename Write>
std::string Output(Write write) {
  MemorySink sink;
  LineWriter writer(sink);
  write(writer);
  writer.Flush();
  return sink.bytes();
}

FunctionData Record(TextView fname, TextView rtype, std::vector<Text> mparams) {
  FunctionData record;
  record.fname = fname;
  record.rtype = rtype;
  record.mparams = std::move(mparams);
  return record;
}

TEST(WriteBindingFunctionTest, Lines) {
  struct Case {
    FunctionData record;
    std::string_view line;
  };
  const Case cases[] = {
      {Record(u"dxGetValue", u"Float", {u"a:Int", u"s:CStringNative"}),
       "\tFunction dxGetValue:Float (a:Int, s:CStringNative)\r\n"},
      {Record(u"Name", u"Void", {u""}), "\tFunction Name:Void ()\r\n"},
      // Empty texts keep their position, unlike in the glue source.
      {Record(u"Mid", u"Int", {u"a:Int", u"", u"b:Int"}), "\tFunction Mid:Int (a:Int, , b:Int)\r\n"},
      {Record(u"Two", u"Int", {u"", u""}), "\tFunction Two:Int (, )\r\n"},
      {Record(u"Esc", u"Void", {u"_type:Int", u"__method:Float"}), "\tFunction Esc:Void (_type:Int, __method:Float)\r\n"},
      // Words are written as they are, even those the glue source rejects.
      {Record(u"Odd", u"Int:Float", {u"a:Int b", u"nocolon"}), "\tFunction Odd:Int:Float (a:Int b, nocolon)\r\n"},
      {Record(u"", u"Void", {u"a:Int"}), "\tFunction :Void (a:Int)\r\n"},
      {Record(u"None", u"Void", {}), "\tFunction None:Void ()\r\n"},
      {Record(u"Hi\u00E9\u00FF", u"Int", {u"\u00E9:Int"}), "\tFunction Hi\xE9\xFF:Int (\xE9:Int)\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.record.fname));
    EXPECT_EQ(Output([&](LineWriter& w) { WriteBindingFunction(w, c.record); }), c.line);
  }
}

std::size_t CountLines(const std::string& bytes) {
  std::size_t count = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++count;
  return count;
}

class BindingLineCountTest : public testing::TestWithParam<std::size_t> {};

TEST_P(BindingLineCountTest, TwentyPlusOnePerRecord) {
  const FunctionData record = Record(u"dxGetValue", u"Float", {u"a:Int", u"s:CStringNative"});
  const std::string bytes = Output([&](LineWriter& w) {
    WriteBindingPreamble(w);
    for (std::size_t i = 0; i < GetParam(); ++i) WriteBindingFunction(w, record);
    WriteBindingTail(w);
  });
  EXPECT_EQ(CountLines(bytes), 20 + GetParam());
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), static_cast<std::ptrdiff_t>(20 + GetParam()));
  EXPECT_TRUE(bytes.ends_with("\r\nPublic\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Records, BindingLineCountTest, testing::Values(0, 1, 3));

}  // namespace
}  // namespace quillstem
