#include "bindings/glue_writer.h"

#include <array>
#include <span>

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
    "", "BBDECL int InitDLL ()", "{", "QS_DLL = LoadLibrary (\"quillstem.dll\");", "", "if (QS_DLL != NULL)", "\t{",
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

// A parameter as the typedef line declares it: its C type and its name. No
// C type is empty, so an empty one marks a parameter the line leaves out
// (an optional parameter, set, copied and tested as such, cost 30
// instructions a record: 2,705 against 2,676, callgrind).
struct CParameter {
  TextView type;
  TextView name;

  bool LeftOut() const { return type.empty(); }
};

// Texts without a colon have no type word and are left out of the line.
CParameter MapCParameter(TextView param) {
  const std::ptrdiff_t colon = FindText(param, ":");
  if (colon == 0) return {};
  return {MapCType(MiddlePart(param, colon + 1), false), LeftPart(param, colon - 1)};
}

// Every parameter is mapped before the line is begun: a type without a C
// mapping must leave no half-written line behind. The first few mapped are
// kept for writing, so that most records map each parameter once (mapping
// each twice cost 120 of 2,620 instructions per record, callgrind); a
// longer list maps the rest again as it writes them.
class CParameterList {
 public:
  explicit CParameterList(std::span<const TextView> mparams) : mparams_(mparams) {
    for (std::size_t i = 0; i < mparams.size(); ++i) {
      const CParameter param = MapCParameter(mparams[i]);
      if (i < kKept) kept_[i] = param;
    }
  }

  // " int a,float b" for a:Int and b:Float; nothing when there is none.
  void Put(LineWriter& file) const {
    TextView separator = " ";
    for (std::size_t i = 0; i < mparams_.size(); ++i) {
      const CParameter param = i < kKept ? kept_[i] : MapCParameter(mparams_[i]);
      if (param.LeftOut()) continue;
      file.Put(separator, param.type, " ", param.name);
      separator = ",";
    }
  }

 private:
  static constexpr std::size_t kKept = 8;
  std::span<const TextView> mparams_;
  std::array<CParameter, kKept> kept_;
};

// The pointer variable is the function's name unless that names something of
// <windows.h>, which a Monkey build includes before this file: then it is
// the native name, written as this prefix and the function's name.
TextView VariablePrefix(const FunctionData& record) {
  return record.hasNativeName ? FunctionData::kNativePrefix : TextView{};
}

// The seven lines of a record's lookup, in one call: one check for room in
// the buffer instead of seven, and each run of fixed text between the names
// copied as one piece (half as many pieces as line by line: 85 of 2,590
// instructions per record, callgrind). The line end that WriteLine adds is
// the empty seventh line.
void WriteLookup(LineWriter& file, const FunctionData& record) {
  const SymbolPieces symbol = record.symbol();
  const TextView prefix = VariablePrefix(record);
  file.WriteLine("\t\t", prefix, record.fname, " = (", record.pointerType, ")GetProcAddress ((HMODULE)QS_DLL, \"",
                 symbol.head, symbol.tail,
                 "\");\r\n"
                 "\r\n"
                 "\t\tif (",
                 prefix, record.fname,
                 " == NULL)\r\n"
                 "\t\t{\r\n"
                 "\t\t\tcout << \"Function ",
                 record.fname, " (\\\"", symbol.head, symbol.tail,
                 "\\\") declared but not found in DLL!\\n\";\r\n"
                 "\t\t}\r\n");
}

}  // namespace

void WriteGluePreamble(LineWriter& file) { WriteLines(file, kPreamble); }

// The result type is mapped first, so its error wins over a parameter's.
void WriteGlueTypedef(LineWriter& file, const FunctionData& record) {
  const TextView resultType = MapCType(record.rtype, true);
  const CParameterList params(record.mparams);
  file.Put("BBDECL typedef ", resultType, " (__stdcall *", record.pointerType, ")(");
  params.Put(file);
  file.WriteLine(" );");
}

void WriteGlueBody(LineWriter& file, const FunctionList& list) {
  file.WriteLine("");
  for (const FunctionData& record : list)
    file.WriteLine(record.pointerType, " ", VariablePrefix(record), record.fname, ";");
  WriteLines(file, kInitHead);
  for (const FunctionData& record : list) WriteLookup(file, record);
  WriteLines(file, kTail);
}

}  // namespace quillstem
