#include "decls/pointer_types.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "decls/parser.h"

namespace quillstem {
namespace {

std::vector<std::string> PointerTypesOf(std::initializer_list<TextView> declarations) {
  FunctionList list;
  FunctionLineParser parser;
  for (TextView left : declarations) parser.ParseFunctionLine(left, {}, list);
  MakePointerTypesApart(list);
  std::vector<std::string> pointerTypes;
  for (const FunctionData& record : list) pointerTypes.emplace_back(record.glue.pointerType().view());
  return pointerTypes;
}

// One pointer type for two typedef lines would not compile; two records
// with the same line may share it. The names after a "_" are taken in turn.
TEST(MakePointerTypesApartTest, OtherTypedefLinesGetTheirPosition) {
  EXPECT_THAT(PointerTypesOf({"R%()", "r#()", "dxR%()", "dR%( )", "R_2%(a)", "R#()", "R%(a)", "dr%(a)"}),
              testing::ElementsAre("LPR", "LPR_2", "LPDR", "LPDR", "LPR_2_5", "LPR_6", "LPR_7", "LPDR_8"));
  // The names and types of the parameters count, empty positions do not;
  // a result without a type is a Void.
  EXPECT_THAT(PointerTypesOf({"F(a, , b#)", "f(a,b#)", "F(b, a#)", "F(a, b)"}),
              testing::ElementsAre("LPF", "LPF", "LPF_3", "LPF_4"));
}

TEST(MakePointerTypesApartTest, KeepsTheDeclaredSymbol) {
  FunctionList list;
  FunctionLineParser parser;
  parser.ParseFunctionLine("Foo%(a%)", "Foo", list);
  parser.ParseFunctionLine("FOO%(b%)", "_FOO@4", list);
  MakePointerTypesApart(list);
  EXPECT_EQ(list.back().glue.pointerType(), "LPFOO_2");
  EXPECT_EQ(list.back().glue.declaredSymbol(), "_FOO@4");
}

// Many records whose names are all apart: none changes.
TEST(MakePointerTypesApartTest, NamesApartStayAsTheyAre) {
  FunctionList list;
  FunctionLineParser parser;
  for (int i = 0; i < 5000; ++i) parser.ParseFunctionLine("dxF" + std::to_string(i) + "%(a%)", {}, list);
  MakePointerTypesApart(list);
  for (int i = 0; i < 5000; i += 499) EXPECT_EQ(list[i].glue.pointerType(), "LPDF" + std::to_string(i));
}

}  // namespace
}  // namespace quillstem
