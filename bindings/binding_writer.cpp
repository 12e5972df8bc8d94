#include "bindings/binding_writer.h"

namespace quillstem {

namespace {

constexpr TextView kPreamble[] = {
    "",
    "Import \"quillstemlib.cpp\"",
    "",
    "Extern",
    "",
    "\t' Wrapper functions...",
    "",
    "\tFunction InitDLL:Int ()",
    "\tFunction FreeDLL:Void ()",
    "",
    "\t' C-string hack by Ostrovane!",
    "",
    "\tFunction NativeCString:CStringNative(S:String)",
    "\t\tClass CStringNative Abstract",
    "\tEnd",
    "",
    "\t' Quillstem functions...",
    "",
};

// Empty parameter texts keep their place between separators, unlike in the
// glue source, so the Monkey side sees the same positions as the declaration.
void PutMonkeyParameterList(LineWriter& file, std::span<const TextView> mparams) {
  TextView separator;
  for (TextView param : mparams) {
    file.Put(separator, param);
    separator = ", ";
  }
}

}  // namespace

void WriteBindingPreamble(LineWriter& file) {
  for (TextView line : kPreamble) file.WriteLine(line);
}

void WriteBindingFunction(LineWriter& file, const FunctionData& record) {
  file.Put("\tFunction ", record.fname, ":", record.rtype, " (");
  PutMonkeyParameterList(file, record.mparams);
  file.Put(")");
  // Monkey's way of calling an external function by another native name.
  if (record.hasNativeName) file.Put("=\"", FunctionData::kNativePrefix, record.fname, "\"");
  file.EndLine();
}

void WriteBindingTail(LineWriter& file) {
  file.WriteLine("");
  file.WriteLine("Public");
}

}  // namespace quillstem
