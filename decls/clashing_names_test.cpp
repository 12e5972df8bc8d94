#include "decls/clashing_names.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "decls/buildable_names.h"
#include "text/text.h"

namespace quillstem {
namespace {

TEST(ClashingNamesTest, NamesThatDoNotCompileInTheGlue) {
  // A function, a macro choosing the A or W form, an A form itself, a type,
  // a constant, a function-like macro, C++ library names, predefined macros
  // (_X86_ on i686 only), then <shlobj.h>, OpenGL, GLFW and OpenAL, and a
  // class of mojo's that follows the glue when the module is imported first.
  for (TextView name : {"GetActiveWindow", "FindWindow", "FindWindowA", "MessageBox", "RECT", "MAX_PATH", "LOWORD",
                        "CreateFont", "GetFileType", "NULL", "min", "max", "WIN32", "_X86_", "SHGetFolderPath",
                        "glClear", "glfwGetTime", "alcCreateContext", "gxtkSurface"}) {
    EXPECT_TRUE(IsClashingFunctionName(name)) << name;
  }
  // <windows.h>'s and OpenAL's typedefs.
  for (TextView type : {"LPCONTEXT", "LPALCCREATECONTEXT"}) EXPECT_TRUE(IsClashingPointerType(type)) << type;
  // Object-like macros of <windows.h>, OpenGL, <shlobj.h>, OpenAL, GLFW, the
  // compiler and the C library.
  for (TextView name : {"MAX_PATH", "GL_TRUE", "CSIDL_APPDATA", "AL_NONE", "GLFW_KEY_A", "_X86_", "EOF"}) {
    EXPECT_TRUE(IsClashingParameterName(name)) << name;
  }
  // Macros that stand for nothing, for a calling convention or for a pragma,
  // and the translated program's empty configuration macros: a typedef line
  // takes them, a call does not (the wrapper's call loses its argument).
  for (TextView name :
       {"IN", "OUT", "OPTIONAL", "far", "NEAR", "WINAPI", "CFG_CD", "_PSTL_PRAGMA_SIMD", "_PSTL_PRAGMA_DECLARE_SIMD"}) {
    EXPECT_TRUE(IsClashingArgumentName(name)) << name;
    EXPECT_FALSE(IsClashingParameterName(name)) << name;
  }
}

// Names that compile where the glue stands but mean something else there.
TEST(ClashingNamesTest, NamesThatChangeWhatTheGlueMeans) {
  // Function-like macros that take the call, so that it never reaches the
  // pointer variable: they give back their argument (TEXT, __INT16_C, and
  // __gthrw_ of the posix thread model's headers) or a constant
  // (NTDDI_VERSION_FROM_WIN32_WINNT, GetFreeSpace), or a value that does
  // not convert where the result is used (SetSysModalWindow, and
  // ___GLIBCXX_UNUSED_PARAM of the win32 thread model's headers).
  for (TextView name : {"TEXT", "__TEXT", "API_SET", "__INT16_C", "__gthrw_", "NTDDI_VERSION_FROM_WIN32_WINNT",
                        "PROBE_ALIGNMENT", "GetFreeSpace", "SetSysModalWindow", "___GLIBCXX_UNUSED_PARAM"}) {
    EXPECT_TRUE(IsClashingFunctionName(name)) << name;
  }
  // Type words that the typedef line takes for the parameter's type: a
  // 16-bit parameter, or a 64-bit one that shifts every argument after it.
  for (TextView name : {"__int16", "__int64", "hyper", "MIDL_uhyper", "_Complex"}) {
    EXPECT_TRUE(IsClashingParameterName(name)) << name;
  }
}

// The names the converter writes in place of a listed one, and the string
// results' wrappers, are no clashing names themselves: a mended name needs no
// second mend.
TEST(ClashingNamesTest, NoTableHoldsAMadeName) {
  for (const ClashingNameTable* table :
       {&kClashingFunctionNames, &kClashingPointerTypeNames, &kClashingParameterNames, &kClashingArgumentNames}) {
    for (TextView name : table->names) {
      EXPECT_FALSE(name.substr(0, 3) == "qs_" || name.substr(0, 5) == "QS_LP") << name;
    }
  }
  for (TextView name : {"qs_TEXT", "qs_GetActiveWindow", "qs_String_GetActiveWindow"}) {
    EXPECT_FALSE(IsClashingFunctionName(name)) << name;
  }
  for (TextView name : {"qs___int16", "qs_MAX_PATH", "qs_IN", "qs__PSTL_PRAGMA_SIMD"}) {
    EXPECT_FALSE(IsClashingParameterName(name)) << name;
    EXPECT_FALSE(IsClashingArgumentName(name)) << name;
  }
}

TEST(ClashingNamesTest, NamesThatCompile) {
  // LoadString is undefined by the translated program before the glue.
  for (TextView name : {"LoadString", "dxSetValue", "Foo", "", "getactivewindow", "GetActiveWindow ",
                        "api_GetOpenFileName", "hWnd", "GetActiveWindowX"}) {
    EXPECT_FALSE(IsClashingFunctionName(name)) << name;
  }
  for (TextView type : {"LP", "LPD", "LPDSETVALUE", "LPCONTEXTX"}) EXPECT_FALSE(IsClashingPointerType(type)) << type;
  for (TextView name : {"", "handle", "x", "max_path", "GL_TRUEX"}) {
    EXPECT_FALSE(IsClashingParameterName(name)) << name;
    EXPECT_FALSE(IsClashingArgumentName(name)) << name;
  }
}

// Every name of each table is found where the generator put it, and no slot
// is left over.
TEST(ClashingNamesTest, TablesAndSlotsAgree) {
  for (const ClashingNameTable* table :
       {&kClashingFunctionNames, &kClashingPointerTypeNames, &kClashingParameterNames, &kClashingArgumentNames}) {
    ASSERT_GT(table->names.size(), 0u);
    EXPECT_GE(table->slots.size(), 2 * table->names.size());
    EXPECT_EQ(table->slots.size() & (table->slots.size() - 1), 0u);
    EXPECT_EQ(table->firstPairs.size(), 65536u);
    EXPECT_EQ(table->lastCodes.size(), 256u);
    EXPECT_GE(table->filter.size() * 64, 16 * table->names.size());
    EXPECT_EQ(table->filter.size() & (table->filter.size() - 1), 0u);
    for (TextView name : table->names)
      EXPECT_TRUE(clashing_detail::IsIn(*table, name, clashing_detail::FirstPair(name))) << name;
    EXPECT_TRUE(std::is_sorted(table->names.begin(), table->names.end()));
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(table->slots.begin(), table->slots.end(),
                                                     [](std::uint32_t slot) { return slot != 0; })),
              table->names.size());
  }
}

// The filter lets few names through that are not listed: of names made by
// changing a listed name's end, which the earlier tests let through more
// often than any, a few percent at most.
TEST(ClashingNamesTest, FilterRulesOutNamesNotListed) {
  for (const ClashingNameTable* table :
       {&kClashingFunctionNames, &kClashingPointerTypeNames, &kClashingParameterNames, &kClashingArgumentNames}) {
    std::size_t tried = 0;
    std::size_t passed = 0;
    for (TextView name : table->names) {
      if (name.empty()) continue;
      Text other(name);
      other.back() = other.back() == 'q' ? 'w' : 'q';
      const std::uint64_t hash = HashCodes(other);
      if (clashing_detail::IsListed(*table, other, hash)) continue;
      ++tried;
      passed += clashing_detail::PassesFilter(*table, hash) ? 1 : 0;
    }
    ASSERT_GT(tried, 0u);
    EXPECT_LT(passed * 20, tried) << passed << " of " << tried;
  }
}

// A name that clashes before the glue, or starts as the glue's own names
// do, gets the native name; the name itself stays.
TEST(MendFunctionNameTest, GivesTheNativeName) {
  struct Case {
    TextView fname;
    bool native;
  };
  const Case cases[] = {
      {"GetActiveWindow", true}, {"dxSetValue", false}, {"qs_Value", true}, {"qs_", true}, {"qs", false}, {"q", false},
  };
  FunctionList list;
  for (const Case& c : cases) {
    FunctionData& record = FunctionData::AddFunction(list);
    record.fname = list.Keep({c.fname});
    MendFunctionName(record);
    EXPECT_EQ(record.glue.hasNativeName, c.native) << c.fname;
    EXPECT_EQ(record.fname, c.fname);
  }
}

}  // namespace
}  // namespace quillstem
