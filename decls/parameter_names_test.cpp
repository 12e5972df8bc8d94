#include "decls/parameter_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace quillstem {
namespace {

// A name in a string of its own, as the rules see it in a reader's room.
class StringRoom {
 public:
  explicit StringRoom(std::string& name) : name_(name) {}
  TextView Name() const { return name_; }
  std::uint64_t FirstWord() const { return FirstWordOf(name_); }
  bool NeedsCut() const { return name_.empty() || name_.find_first_of(".*") != std::string::npos; }
  void Cut() { name_.resize(CutPointerAndObject(name_.data(), name_.size())); }
  void PutInFront(TextView text) { name_.insert(0, text); }

 private:
  std::string& name_;
};

// The entries "name:Type" through the rules as a reader applies them: rules
// 1 to 3 on each name, then rule 4 on the record.
std::vector<std::string> Mend(std::vector<TextView> mparams, TextView rtype = "Int") {
  FunctionList list;
  FunctionData& record = FunctionData::AddFunction(list);
  record.rtype = list.Keep({rtype});
  record.resultType = RowOfWord(rtype);
  const std::span<Parameter> params = list.parameterArrays().Keep(mparams.size());
  for (std::size_t i = 0; i < mparams.size(); ++i) {
    const std::size_t colon = std::min(mparams[i].find(':'), mparams[i].size());
    std::string name(mparams[i].substr(0, colon));
    if (!mparams[i].empty()) {
      StringRoom room(name);
      ApplyNameRules(room, i + 1, record.HasStringResult());
    }
    params[i] = MakeParameter(list.Keep({name, mparams[i].substr(colon)}));
  }
  record.mparams = params;
  MendRepeatedParameterNames(record, list);
  std::vector<std::string> mended;
  for (const Parameter& param : record.mparams) {
    // The name the record keeps is the text's part before its colon.
    EXPECT_EQ(param.name(), param.text.view().substr(0, param.text.view().find(':')));
    mended.emplace_back(param.text.view());
  }
  return mended;
}

struct MendCase {
  std::vector<TextView> mparams;
  std::vector<std::string> mended;
};

// GoogleTest finds this overload by its name and argument type and uses it to show a case; the
// input entries are enough to recognise one.
void PrintTo(const MendCase& c, std::ostream* os) {
  for (TextView p : c.mparams) *os << "[" << ToUtf8(p) << "]";
}

class ParameterNameRulesTest : public testing::TestWithParam<MendCase> {};

TEST_P(ParameterNameRulesTest, Entries) {
  EXPECT_THAT(Mend(GetParam().mparams), testing::ElementsAreArray(GetParam().mended));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ParameterNameRulesTest,
    testing::Values(
        // Names both languages take stay as they are, odd ones included.
        MendCase{{"a:Int", "b:Float", "s:CStringNative"}, {"a:Int", "b:Float", "s:CStringNative"}},
        MendCase{{"a :Int", "", "_type:Int", "__method:Int", "object:Int"},
                 {"a :Int", "", "_type:Int", "__method:Int", "object:Int"}},
        MendCase{{"a:Int b", "x:Int:Float", "nocolon"}, {"a:Int b", "x:Int:Float", "nocolon"}},
        // 1: pointers and objects.
        MendCase{{"p*:Int"}, {"p:Int"}}, MendCase{{"*buf:Int", "b*u*f*:Int"}, {"buf:Int", "buf_2:Int"}},
        MendCase{{"geom:Int", "entity.Entity:Int"}, {"geom:Int", "entity:Int"}}, MendCase{{"a.b*.c:Int"}, {"a:Int"}},
        MendCase{{"a*.b:Int"}, {"a:Int"}}, MendCase{{":Int"}, {"p1:Int"}},
        MendCase{{"a:Int", "", "*:Int", ".x:Float"}, {"a:Int", "", "p3:Int", "p4:Float"}},
        MendCase{{"x:Int", "p2:Int", ":Int"}, {"x:Int", "p2:Int", "p3:Int"}},
        MendCase{{"p2:Int", ":Int"}, {"p2:Int", "p2_2:Int"}},
        // Where the name ends and the cut codes stand, around eight codes in.
        MendCase{{"abcdefg*:Int", "*bcdefgh:Int", "abcdefghij.k:Int", "abcdefghijklmnop*:Int"},
                 {"abcdefg:Int", "bcdefgh:Int", "abcdefghij:Int", "abcdefghijklmnop:Int"}},
        MendCase{{"ab:I.t*x", "abcdefgh:Int", "abcdefghi", "abcdefg.", "abc*"},
                 {"ab:I.t*x", "abcdefgh:Int", "abcdefghi", "abcdefg", "abc"}},
        // 2: keywords.
        MendCase{{"class:CStringNative", "title:CStringNative"}, {"_class:CStringNative", "title:CStringNative"}},
        MendCase{{"File:CStringNative", "Default:Int"}, {"File:CStringNative", "_Default:Int"}},
        MendCase{{"comment:CStringNative", "Method:Int"}, {"comment:CStringNative", "_Method:Int"}},
        MendCase{{"END:Int", "Bool:Int", "String:Int", "Int:Int", "self:Int", "New:Int", "Strict:Int"},
                 {"_END:Int", "_Bool:Int", "_String:Int", "_Int:Int", "_self:Int", "_New:Int", "_Strict:Int"}},
        MendCase{{"this:Int", "and_eq:Int", "Class:Int"}, {"_this:Int", "_and_eq:Int", "_Class:Int"}},
        MendCase{{"bool*:Int", "o.Class:Int"}, {"_bool:Int", "o:Int"}},
        // 3: names that do not compile where the glue puts them, after the
        // rules before.
        MendCase{{"MAX_PATH:Int", "GL_TRUE:Float"}, {"qs_MAX_PATH:Int", "qs_GL_TRUE:Float"}},
        MendCase{{"MAX_PATH*:Int", "o.CSIDL_APPDATA:Int", "max_path:Int"},
                 {"qs_MAX_PATH:Int", "o:Int", "max_path:Int"}},
        // The glue's own names: its prefix, and its string type.
        MendCase{{"GL_TRUE:Int", "qs_GL_TRUE:Int"}, {"qs_GL_TRUE:Int", "qs_qs_GL_TRUE:Int"}},
        MendCase{{"qs_String:CStringNative", "qs_:Int", "qs:Int"},
                 {"qs_qs_String:CStringNative", "qs_qs_:Int", "qs:Int"}},
        MendCase{{"LPCTSTR:Int", "s:CStringNative"}, {"qs_LPCTSTR:Int", "s:CStringNative"}},
        // 4: repeated names.
        MendCase{{"H:Int", "W:Int", "E:Int", "O:Int", "W:Int"}, {"H:Int", "W:Int", "E:Int", "O:Int", "W_5:Int"}},
        MendCase{{"a:Int", "a:Int", "a_2:Int"}, {"a:Int", "a_2:Int", "a_2_3:Int"}},
        MendCase{{"a:Int", "", "a:Float"}, {"a:Int", "", "a_3:Float"}},
        MendCase{{"a:Int", "A:Int"}, {"a:Int", "A:Int"}}, MendCase{{"p*:Int", "p:Int"}, {"p:Int", "p_2:Int"}},
        MendCase{{"_end:Int", "End:Int"}, {"_end:Int", "_End:Int"}},
        MendCase{{"_End:Int", "End:Int"}, {"_End:Int", "_End_2:Int"}},
        // A suffix that is itself taken gets another.
        MendCase{{"a:Int", "a_3:Int", "a:Int"}, {"a:Int", "a_3:Int", "a_3_3:Int"}},
        // A suffix that makes a name taken where the glue puts it: rules 3 and 4
        // again, without the prefix test of the first round.
        MendCase{{"VK_OEM:Int", "VK_OEM:Int"}, {"VK_OEM:Int", "qs_VK_OEM_2:Int"}},
        MendCase{{"MAX_PATH:Int", "MAX_PATH:Int"}, {"qs_MAX_PATH:Int", "qs_MAX_PATH_2:Int"}},
        MendCase{{"VK_OEM:Int", "VK_OEM:Int", "qs_VK_OEM_2:Int"},
                 {"VK_OEM:Int", "qs_VK_OEM_2:Int", "qs_qs_VK_OEM_2:Int"}},
        MendCase{{"VK_OEM:Int", "qs_VK_OEM_2:Int", "VK_OEM:Int", "VK_OEM_3:Int"},
                 {"VK_OEM:Int", "qs_qs_VK_OEM_2:Int", "qs_VK_OEM_3:Int", "qs_VK_OEM_3_4:Int"}}));

// A string result's wrapper passes its parameters on by name, which a name
// that stands for nothing where the glue is cannot be; the typedef line alone
// takes it, so only those records change.
TEST(ParameterNameRulesTest, NamesAStringResultCannotPassOn) {
  EXPECT_THAT(Mend({"IN:Int", "OUT:CStringNative", "far:Int"}, "CStringNative"),
              testing::ElementsAre("qs_IN:Int", "qs_OUT:CStringNative", "qs_far:Int"));
  EXPECT_THAT(Mend({"IN:Int", "OUT:CStringNative", "far:Int"}, "Int"),
              testing::ElementsAre("IN:Int", "OUT:CStringNative", "far:Int"));
  EXPECT_THAT(Mend({"IN:Int", "qs_IN:Int", "MAX_PATH:Int"}, "CStringNative"),
              testing::ElementsAre("qs_IN:Int", "qs_qs_IN:Int", "qs_MAX_PATH:Int"));
  // A suffix that makes a name the wrapper cannot pass on.
  EXPECT_THAT(Mend({"OUT:Int", "OUT_2:Int", "OUT:Int"}, "CStringNative"),
              testing::ElementsAre("qs_OUT:Int", "OUT_2:Int", "qs_OUT_3:Int"));
}

// Past the few entries compared pairwise the earlier names are hashed; the
// result must not tell the two apart.
TEST(ParameterNameRulesTest, ManyParametersAsFewOnes) {
  for (std::size_t count : {15u, 16u, 17u, 40u}) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i) texts.push_back(i % 3 == 2 ? "a:Int" : "v" + std::to_string(i) + ":Int");
    const std::vector<TextView> mparams(texts.begin(), texts.end());
    const std::vector<std::string> mended = Mend(mparams);
    ASSERT_EQ(mended.size(), count);
    EXPECT_EQ(mended[2], "a:Int");
    for (std::size_t i = 5; i < count; i += 3) EXPECT_EQ(mended[i], "a_" + std::to_string(i + 1) + ":Int") << count;
    EXPECT_EQ(mended[0], "v0:Int");
  }
}

// Rules 1 and 2 run before repeats are looked for, so names they make equal
// are still told apart on a long line too.
TEST(ParameterNameRulesTest, ManyParametersRepeatAfterTheOtherRules) {
  std::vector<std::string> texts;
  for (int i = 0; i < 18; ++i) texts.push_back("v" + std::to_string(i) + ":Int");
  texts.push_back("x*:Int");
  texts.push_back("x:Int");
  texts.push_back("_end:Int");
  texts.push_back("end:Int");
  const std::vector<std::string> mended = Mend(std::vector<TextView>(texts.begin(), texts.end()));
  EXPECT_EQ(mended[18], "x:Int");
  EXPECT_EQ(mended[19], "x_20:Int");
  EXPECT_EQ(mended[20], "_end:Int");
  EXPECT_EQ(mended[21], "_end_22:Int");
  EXPECT_EQ(mended[17], "v17:Int");
}

TEST(ParameterNameRulesTest, ManyDistinctParametersKeepTheirTexts) {
  std::vector<std::string> texts;
  for (int i = 0; i < 1000; ++i) texts.push_back("p" + std::to_string(i) + ":Int");
  texts.push_back("class:Int");
  const std::vector<std::string> mended = Mend(std::vector<TextView>(texts.begin(), texts.end()));
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(mended[static_cast<std::size_t>(i)], texts[static_cast<std::size_t>(i)]);
  EXPECT_EQ(mended.back(), "_class:Int");
}

TEST(ParameterNameRulesTest, AMillionRepeatsStayLinear) {
  const std::vector<TextView> mparams(1'000'000, "x:Int");
  const std::vector<std::string> mended = Mend(mparams);
  EXPECT_EQ(mended.front(), "x:Int");
  EXPECT_EQ(mended[1], "x_2:Int");
  EXPECT_EQ(mended.back(), "x_1000000:Int");
}

// A record whose names all differ keeps the reader's own views.
TEST(MendRepeatedParameterNamesTest, UnrepeatedRecordKeepsItsTexts) {
  FunctionList list;
  FunctionData& record = FunctionData::AddFunction(list);
  const std::span<Parameter> params = list.parameterArrays().Keep(2);
  params[0] = MakeParameter(list.Keep({"a:Int"}));
  params[1] = MakeParameter(list.Keep({"b:Int"}));
  record.mparams = params;
  MendRepeatedParameterNames(record, list);
  EXPECT_EQ(record.mparams.data(), params.data());
}

}  // namespace
}  // namespace quillstem
