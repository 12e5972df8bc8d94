#include "bindings/glue_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "base/fatal_error.h"
#include "bindings/string_results.h"
#include "decls/buildable_names.h"
#include "text/byte_search.h"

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

// Before the string results' wrappers, once, where there is any: a NULL
// result becomes an empty String rather than a crash.
constexpr TextView kStringHelper[] = {
    "",  "String qs_String (LPCTSTR text)",
    "{", "\treturn text != NULL ? String ((const unsigned char *) text) : String ();",
    "}",
};

template <std::size_t N>
void WriteLines(LineWriter& file, const TextView (&lines)[N]) {
  for (TextView line : lines) file.WriteLine(line);
}

// What stands before a declared parameter's name in a C parameter list: the
// separator (a blank before the first, a comma before each later one), the
// row's C type and a blank, joined from kTypeWords when compiling so that
// each is one padded piece to copy.
struct CParameterHeads {
  using Head = PaddedJoin<1 + kLongestCType + 1>;
  std::array<Head, kTypeWords.size()> first;
  std::array<Head, kTypeWords.size()> later;
};

constexpr CParameterHeads kCParameterHeads = [] {
  CParameterHeads heads;
  for (std::size_t row = 0; row < kTypeWords.size(); ++row) {
    const TextView type = kTypeWords[row].cParameter.view();
    heads.first[row] = CParameterHeads::Head({" ", type, " "});
    heads.later[row] = CParameterHeads::Head({",", type, " "});
  }
  return heads;
}();

// What starts a typedef line, by its result's row: "BBDECL typedef ", the
// row's C type and " (__stdcall *", joined when compiling, as the heads
// above are.
constexpr std::size_t kTypedefHeadBlock = 48;
using TypedefHead = PaddedJoin<kTypedefHeadBlock>;

constexpr std::array<TypedefHead, kTypeWords.size()> kTypedefHeads = [] {
  std::array<TypedefHead, kTypeWords.size()> heads;
  for (std::size_t row = 0; row < kTypeWords.size(); ++row) {
    heads[row] = TypedefHead({"BBDECL typedef ", kTypeWords[row].cResult.view(), " (__stdcall *"});
  }
  return heads;
}();

// " int a,float b" for a:Int and b:Float; nothing when there is none. The
// record has its C types (hasCTypes). The name, a part of the record's text,
// is padded. Always inlined: with a second caller, the string wrapper, the
// compiler would otherwise make it a call in every record's typedef line.
template <typename Out>
[[gnu::always_inline]] inline void PutCParameters(Out& out, std::span<const Parameter> mparams) {
  const auto* heads = &kCParameterHeads.first;
  for (const Parameter& param : mparams) {
    if (!param.declared()) continue;
    out.Put((*heads)[static_cast<std::size_t>(param.type)].Short(), param.name());
    heads = &kCParameterHeads.later;
  }
}

// "a,b" for a:Int and b:Float: the names of the parameters that PutCParameters
// declares, as the arguments of a call.
template <typename Out>
void PutArgumentNames(Out& out, std::span<const Parameter> mparams) {
  bool first = true;
  for (const Parameter& param : mparams) {
    if (!param.declared()) continue;
    if (!first) out.Put(',');
    out.Put(param.name());
    first = false;
  }
}

// The pointer variable is the function's name unless that names something of
// <windows.h>, which a Monkey build includes before this file: then it is
// the native name, written as this prefix and the function's name. The
// prefix ends each fixed text that a variable follows (LiteralWithoutEnd),
// and is dropped from it where the variable has no prefix: one piece for
// both.
std::size_t DroppedPrefix(const FunctionData& record) {
  // The flag times the length, which the compiler keeps as one number.
  return static_cast<std::size_t>(!record.glue.hasNativeName) * GlueNames::kNativePrefix.size();
}

// A symbol's head is "d" or nothing (SymbolPieces); it ends the fixed text
// before the symbol in the same way.
constexpr TextView kSymbolHead = "d";

std::size_t DroppedHead(const SymbolPieces& symbol) { return kSymbolHead.size() - symbol.head.size(); }

// For the static_asserts that a literal LiteralWithoutEnd shortens ends
// with what it drops.
template <std::size_t size>
constexpr bool EndsWith(const char (&literal)[size], TextView end) {
  return TextView(literal, size - 1).ends_with(end);
}

// The seven lines of a record's lookup, in one call: one check for room in
// the buffer instead of seven, and each run of fixed text between the names
// copied as one piece (half as many pieces as line by line). The line end
// that WriteLine adds is the empty seventh line.
void WriteLookup(LineWriter& file, const FunctionData& record) {
  static constexpr char kAssign[] = "\t\tqs_";
  static constexpr char kCall[] = ")GetProcAddress ((HMODULE)QS_DLL, \"d";
  static constexpr char kTest[] =
      "\");\r\n"
      "\r\n"
      "\t\tif (qs_";
  static constexpr char kReport[] =
      " == NULL)\r\n"
      "\t\t{\r\n"
      "\t\t\tcout << \"Function ";
  static constexpr char kQuoted[] = " (\\\"d";
  static constexpr char kEnd[] =
      "\\\") declared but not found in DLL!\\n\";\r\n"
      "\t\t}\r\n";
  static_assert(EndsWith(kAssign, GlueNames::kNativePrefix) && EndsWith(kTest, GlueNames::kNativePrefix) &&
                EndsWith(kCall, kSymbolHead) && EndsWith(kQuoted, kSymbolHead));
  // The names are texts of the list's arena and the symbol's tail a part of
  // one, all padded.
  const SymbolPieces symbol = record.symbol();
  const std::size_t prefix = DroppedPrefix(record);
  const std::size_t head = DroppedHead(symbol);
  const PaddedText fname = record.fname;
  const PaddedText symbolTail = symbol.tail;
  file.WriteLine(LiteralWithoutEnd{kAssign, prefix}, fname, " = (", record.glue.pointerType(),
                 LiteralWithoutEnd{kCall, head}, symbolTail, LiteralWithoutEnd{kTest, prefix}, fname, kReport, fname,
                 LiteralWithoutEnd{kQuoted, head}, symbolTail, kEnd);
}

// The wrapper takes the parameters of the function's typedef and calls
// through its pointer, named from the file's scope: a parameter may have the
// function's own name.
void WriteStringWrapper(LineWriter& file, const FunctionData& record) {
  static constexpr char kHead[] = "\r\nString ";
  static constexpr char kCall[] = " )\r\n{\r\n\treturn qs_String (::qs_";
  static constexpr char kEnd[] = "));\r\n}\r\n";
  static_assert(EndsWith(kCall, GlueNames::kNativePrefix));
  const PaddedText fname = record.fname;
  const auto put = [&](auto& out) {
    out.Put(kHead, kStringWrapperPrefix, fname, '(');
    PutCParameters(out, record.mparams);
    out.Put(LiteralWithoutEnd{kCall, DroppedPrefix(record)}, fname, " (");
    PutArgumentNames(out, record.mparams);
    out.Put(kEnd);
  };
  // A parameter's name is shorter than its text. Per parameter,
  // PutCParameters adds a separator, a type and a blank, PutArgumentNames a
  // comma.
  const std::size_t fixedBytes =
      sizeof kHead + kStringWrapperPrefix.size() + 2 * fname.size() + 1 + sizeof kCall + 2 + sizeof kEnd;
  const std::size_t parameterBytes =
      2 * ParameterTextBytes(record.mparams) + record.mparams.size() * (3 + kLongestCType);
  file.PutLine(fixedBytes + parameterBytes, put);
}

// For a record whose `hasCTypes` is false. Out of line: the message is built
// only on the way to the end of the run.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowUnmappedType(const FunctionData& record) {
  throw FatalError(Join({"Unimplemented type: ", FirstTypeWithoutCType(record)}));
}

}  // namespace

void WriteGluePreamble(LineWriter& file) { WriteLines(file, kPreamble); }

// A type without a C mapping is reported before anything of the line is
// written, the result's first, then the parameters' from left to right.
void WriteGlueTypedef(LineWriter& file, const FunctionData& record, std::size_t parameterBytes) {
  static constexpr char kOpen[] = ")(";
  static constexpr char kClose[] = " );\r\n";
  const auto put = [&](auto& out) {
    out.Put(kTypedefHeads[static_cast<std::size_t>(record.resultType)].Block(), record.glue.pointerType(), kOpen);
    PutCParameters(out, record.mparams);
    out.Put(kClose);
  };
  if (!record.hasCTypes) ThrowUnmappedType(record);
  // Per parameter, PutCParameters writes a separator, a type, a blank and a
  // name shorter than the parameter's text.
  const std::size_t fixedBytes = kTypedefHeadBlock + record.glue.pointerType().size() + sizeof kOpen + sizeof kClose;
  file.PutLine(fixedBytes + parameterBytes + record.mparams.size() * (2 + kLongestCType), put);
}

void WriteGluePointers(LineWriter& file, const FunctionList& list) {
  static constexpr char kBlankAndPrefix[] = " qs_";
  static_assert(EndsWith(kBlankAndPrefix, GlueNames::kNativePrefix));
  file.WriteLine("");
  for (const FunctionData& record : list)
    file.WriteLine(record.glue.pointerType(), LiteralWithoutEnd{kBlankAndPrefix, DroppedPrefix(record)}, record.fname,
                   ";");
}

void WriteGlueLoader(LineWriter& file, const FunctionList& list) {
  WriteLines(file, kInitHead);
  for (const FunctionData& record : list) WriteLookup(file, record);
  WriteLines(file, kTail);
}

void WriteGlueStringWrappers(LineWriter& file, const FunctionList& list) {
  bool helperWritten = false;
  for (const FunctionData& record : list) {
    if (!record.HasStringResult()) continue;
    if (!helperWritten) WriteLines(file, kStringHelper);
    helperWritten = true;
    WriteStringWrapper(file, record);
  }
}

}  // namespace quillstem
