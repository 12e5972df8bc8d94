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

// The parameters the typedef declares, with their C types: texts without a
// colon have no type word and are left out.
void MapCParameters(std::span<const TextView> mparams, std::vector<CParameter>& cParameters) {
  cParameters.clear();
  for (TextView param : mparams) {
    const std::ptrdiff_t colon = FindText(param, ":");
    if (colon == 0) continue;
    cParameters.push_back({MapCType(MiddlePart(param, colon + 1), false), LeftPart(param, colon - 1)});
  }
}

// " int a,float b " for a:Int and b:Float; a lone blank when there is none.
void PutCParameterList(LineWriter& file, std::span<const CParameter> cParameters) {
  TextView separator = " ";
  for (const CParameter& parameter : cParameters) {
    file.Put(separator).Put(parameter.type).Put(" ").Put(parameter.name);
    separator = ",";
  }
  file.Put(" ");
}

}  // namespace

void GlueWriter::WritePreamble() { WriteLines(file_, kPreamble); }

// Every type is mapped before the line is begun, so that a type without a C
// mapping leaves no half-written line behind; the result type is mapped
// first, so its error wins over a parameter's.
void GlueWriter::WriteTypedef(const FunctionData& record) {
  const TextView resultType = MapCType(record.rtype, true);
  MapCParameters(record.mparams, cParameters_);
  file_.Put("BBDECL typedef ").Put(resultType).Put(" (__stdcall *");
  file_.Put(PointerTypeName(record.fname, pointerType_)).Put(")(");
  PutCParameterList(file_, cParameters_);
  file_.Put(");").EndLine();
}

void GlueWriter::WriteLookup(const FunctionData& record) {
  const TextView symbol = DllSymbolName(record.fname, symbol_);
  const TextView pointerType = PointerTypeName(record.fname, pointerType_);
  file_.WriteLine("\t\t", record.fname, " = (", pointerType, ")GetProcAddress ((HMODULE)QS_DLL, \"", symbol, "\");");
  file_.WriteLine("");
  file_.WriteLine("\t\tif (", record.fname, " == NULL)");
  file_.WriteLine("\t\t{");
  file_.WriteLine("\t\t\tcout << \"Function ", record.fname, " (\\\"", symbol,
                  "\\\") declared but not found in DLL!\\n\";");
  file_.WriteLine("\t\t}");
  file_.WriteLine("");
}

void GlueWriter::WriteBody(const FunctionList& list) {
  file_.WriteLine("");
  for (const FunctionData& record : list) {
    file_.WriteLine(PointerTypeName(record.fname, pointerType_), " ", record.fname, ";");
  }
  WriteLines(file_, kInitHead);
  for (const FunctionData& record : list) WriteLookup(record);
  WriteLines(file_, kTail);
}

}  // namespace quillstem
