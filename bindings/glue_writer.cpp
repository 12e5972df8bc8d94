#include "bindings/glue_writer.h"

#include "bindings/type_map.h"

namespace quillstem {

namespace {

// QS_DLL is the generated global that holds the loaded library.
constexpr TextView kPreamble[] = {
    "",
    "#define VC_EXTRALEAN",
    "#define WIN32_LEAN_AND_MEAN",
    "#include <windows.h>",
    "",
    "#define BBDECL extern \"C\"",
    "#include <iostream>",
    "",
    "using namespace std; // Temp",
    "",
    "HINSTANCE QS_DLL;",
    "",
};

// Between the pointer declarations and the lookups. The unindented lines are
// part of the layout that existing Monkey projects were built against.
constexpr TextView kInitHead[] = {
    "",
    "BBDECL int InitDLL ()",
    "{",
    "QS_DLL = LoadLibrary (\"quillstem.dll\");",
    "",
    "if (QS_DLL != NULL)",
    "\t{",
};

// After the lookups. InitDLL ends with "return 0": without it a library that
// fails to load would fall off the end of an int function, which C++ leaves
// undefined and which in practice can read as success.
constexpr TextView kTail[] = {
    "\t\treturn 1;",
    "\t}",
    "\treturn 0;",
    "}",
    "",
    "BBDECL void FreeDLL ()",
    "{",
    "\tif (QS_DLL != NULL)",
    "\t{",
    "\t\tFreeLibrary (QS_DLL);",
    "\t}",
    "}",
    "",
    "String::CString<char> NativeCString(const String & S)",
    "{",
    "\treturn S.ToCString<char>();",
    "}",
};

template <std::size_t N>
void WriteLines(LineWriter& file, const TextView (&lines)[N]) {
  for (TextView line : lines) file.WriteLine(line);
}

// Every parameter type, mapped before the line is begun: a type without a C
// mapping must leave no half-written line behind. Texts without a colon have
// no type word and are left out.
void CheckCParameters(std::span<const TextView> mparams) {
  for (TextView param : mparams) {
    const std::ptrdiff_t colon = FindText(param, ":");
    if (colon != 0) MapCType(MiddlePart(param, colon + 1), false);
  }
}

// " int a,float b " for a:Int and b:Float; a lone blank when there is none.
void PutCParameterList(LineWriter& file, std::span<const TextView> mparams) {
  TextView separator = " ";
  for (TextView param : mparams) {
    const std::ptrdiff_t colon = FindText(param, ":");
    if (colon == 0) continue;
    file.Put(separator).Put(MapCType(MiddlePart(param, colon + 1), false)).Put(" ").Put(LeftPart(param, colon - 1));
    separator = ",";
  }
  file.Put(" ");
}

// The pointer variable is the function's name unless that names something of
// <windows.h>, which a Monkey build includes before this file.
TextView PointerVariable(const FunctionData& record) {
  return record.nativename.empty() ? record.fname : record.nativename;
}

void WriteLookup(LineWriter& file, const FunctionData& record, Text& room) {
  Text symbolRoom;
  const TextView symbol = DllSymbolName(record.fname, symbolRoom);
  const TextView pointerType = PointerTypeName(record.fname, room);
  const TextView variable = PointerVariable(record);
  file.WriteLine("\t\t", variable, " = (", pointerType, ")GetProcAddress ((HMODULE)QS_DLL, \"", symbol, "\");");
  file.WriteLine("");
  file.WriteLine("\t\tif (", variable, " == NULL)");
  file.WriteLine("\t\t{");
  file.WriteLine("\t\t\tcout << \"Function ", record.fname, " (\\\"", symbol,
                 "\\\") declared but not found in DLL!\\n\";");
  file.WriteLine("\t\t}");
  file.WriteLine("");
}

}  // namespace

void WriteGluePreamble(LineWriter& file) { WriteLines(file, kPreamble); }

// The result type is mapped first, so its error wins over a parameter's.
void WriteGlueTypedef(LineWriter& file, const FunctionData& record) {
  const TextView resultType = MapCType(record.rtype, true);
  CheckCParameters(record.mparams);
  Text room;
  file.Put("BBDECL typedef ").Put(resultType).Put(" (__stdcall *");
  file.Put(PointerTypeName(record.fname, room)).Put(")(");
  PutCParameterList(file, record.mparams);
  file.Put(");").EndLine();
}

void WriteGlueBody(LineWriter& file, const FunctionList& list) {
  Text room;
  file.WriteLine("");
  for (const FunctionData& record : list) {
    file.WriteLine(PointerTypeName(record.fname, room), " ", PointerVariable(record), ";");
  }
  WriteLines(file, kInitHead);
  for (const FunctionData& record : list) WriteLookup(file, record, room);
  WriteLines(file, kTail);
}

}  // namespace quillstem
