#include "bindings/glue_writer.h"

#include "bindings/type_map.h"

namespace quillstem {

namespace {

// QS_DLL is the generated global that holds the loaded library.
constexpr TextView kPreamble[] = {
    u"",
    u"#define VC_EXTRALEAN",
    u"#define WIN32_LEAN_AND_MEAN",
    u"#include <windows.h>",
    u"",
    u"#define BBDECL extern \"C\"",
    u"#include <iostream>",
    u"",
    u"using namespace std; // Temp",
    u"",
    u"HINSTANCE QS_DLL;",
    u"",
};

// Between the pointer declarations and the lookups. The unindented lines are
// part of the layout that existing Monkey projects were built against.
constexpr TextView kInitHead[] = {
    u"",
    u"BBDECL int InitDLL ()",
    u"{",
    u"QS_DLL = LoadLibrary (\"quillstem.dll\");",
    u"",
    u"if (QS_DLL != NULL)",
    u"\t{",
};

// After the lookups. InitDLL ends with "return 0": without it a library that
// fails to load would fall off the end of an int function, which C++ leaves
// undefined and which in practice can read as success.
constexpr TextView kTail[] = {
    u"\t\treturn 1;",
    u"\t}",
    u"\treturn 0;",
    u"}",
    u"",
    u"BBDECL void FreeDLL ()",
    u"{",
    u"\tif (QS_DLL != NULL)",
    u"\t{",
    u"\t\tFreeLibrary (QS_DLL);",
    u"\t}",
    u"}",
    u"",
    u"String::CString<char> NativeCString(const String & S)",
    u"{",
    u"\treturn S.ToCString<char>();",
    u"}",
};

template <std::size_t N>
void WriteLines(LineWriter& file, const TextView (&lines)[N]) {
  for (TextView line : lines) file.WriteLine(line);
}

// " int a,float b " for a:Int and b:Float; a lone blank when nothing is usable.
// Texts without a colon have no type word and are left out.
Text CParameterList(const std::vector<Text>& mparams) {
  // Enough for the usual types ("Float" becomes "float"); longer ones grow it.
  std::size_t size = 1;
  for (const Text& param : mparams) size += param.size() + 2;
  Text list;
  list.reserve(size);
  list.push_back(u' ');
  for (const Text& param : mparams) {
    const std::ptrdiff_t colon = FindText(param, u":");
    if (colon == 0) continue;
    list.append(MapCType(MiddlePart(param, colon + 1), false))
        .append(u" ")
        .append(LeftPart(param, colon - 1))
        .append(u",");
  }
  list.back() = u' ';
  return list;
}

void WriteLookup(LineWriter& file, const FunctionData& record) {
  const Text symbol = DllSymbolName(record.fname);
  const Text pointerType = PointerTypeName(record.fname);
  file.WriteLine({u"\t\t", record.fname, u" = (", pointerType, u")GetProcAddress ((HMODULE)QS_DLL, \"", symbol, u"\");"});
  file.WriteLine(u"");
  file.WriteLine({u"\t\tif (", record.fname, u" == NULL)"});
  file.WriteLine(u"\t\t{");
  file.WriteLine({u"\t\t\tcout << \"Function ", record.fname, u" (\\\"", symbol,
                  u"\\\") declared but not found in DLL!\\n\";"});
  file.WriteLine(u"\t\t}");
  file.WriteLine(u"");
}

}  // namespace

void WriteGluePreamble(LineWriter& file) { WriteLines(file, kPreamble); }

void WriteGlueTypedef(LineWriter& file, const FunctionData& record) {
  // The result type is mapped first, so its error wins over a parameter's.
  const TextView resultType = MapCType(record.rtype, true);
  const Text parameters = CParameterList(record.mparams);
  file.WriteLine({u"BBDECL typedef ", resultType, u" (__stdcall *", PointerTypeName(record.fname), u")(",
                  parameters, u");"});
}

void WriteGlueBody(LineWriter& file, const FunctionList& list) {
  file.WriteLine(u"");
  for (const FunctionData& record : list) {
    file.WriteLine({PointerTypeName(record.fname), u" ", record.fname, u";"});
  }
  WriteLines(file, kInitHead);
  for (const FunctionData& record : list) WriteLookup(file, record);
  WriteLines(file, kTail);
}

}  // namespace quillstem
