#include "decls/windows_names.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "decls/windows_names_table.h"

namespace quillstem {
namespace {

TEST(IsWindowsNameTest, NamesOfWindowsHeaders) {
  // A function, a macro choosing the A or W form, an A form itself, a type,
  // a constant and a function-like macro.
  for (TextView name : {"GetActiveWindow", "FindWindow", "FindWindowA", "MessageBox", "RECT", "MAX_PATH", "LOWORD",
                        "CreateFont", "GetFileType", "NULL"}) {
    EXPECT_TRUE(IsWindowsName(name)) << name;
  }
}

TEST(IsWindowsNameTest, NamesThatCompile) {
  // LoadString is undefined by the translated program before the glue.
  for (TextView name : {"LoadString", "dxSetValue", "Foo", "", "getactivewindow", "GetActiveWindow ",
                        "api_GetOpenFileName", "hWnd", "String", "GetActiveWindowX"}) {
    EXPECT_FALSE(IsWindowsName(name)) << name;
  }
}

// Every name of the table is found where the generator put it.
TEST(IsWindowsNameTest, TableAndSlotsAgree) {
  ASSERT_GT(kWindowsNames.size(), 0u);
  EXPECT_GE(kWindowsNameSlots.size(), 2 * kWindowsNames.size());
  EXPECT_EQ(kWindowsNameSlots.size() & (kWindowsNameSlots.size() - 1), 0u);
  EXPECT_TRUE(std::all_of(kWindowsNames.begin(), kWindowsNames.end(), IsWindowsName));
  EXPECT_EQ(static_cast<std::size_t>(std::count_if(kWindowsNameSlots.begin(), kWindowsNameSlots.end(),
                                                   [](std::uint16_t slot) { return slot != 0; })),
            kWindowsNames.size());
}

TEST(MendWindowsNameTest, GivesTheNativeName) {
  std::optional<FunctionList> list;
  FunctionData& windows = FunctionData::AddFunction(list);
  windows.fname = "GetActiveWindow";
  MendWindowsName(windows);
  EXPECT_TRUE(windows.hasNativeName);
  EXPECT_EQ(windows.fname, "GetActiveWindow");
  FunctionData& own = FunctionData::AddFunction(list);
  own.fname = "dxSetValue";
  MendWindowsName(own);
  EXPECT_FALSE(own.hasNativeName);
}

}  // namespace
}  // namespace quillstem
