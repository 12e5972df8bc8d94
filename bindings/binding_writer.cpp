#include "bindings/binding_writer.h"

namespace quillstem {

namespace {

constexpr TextView kPreamble[] = {
    u"",
    u"Import \"quillstemlib.cpp\"",
    u"",
    u"Extern",
    u"",
    u"\t' Wrapper functions...",
    u"",
    u"\tFunction InitDLL:Int ()",
    u"\tFunction FreeDLL:Void ()",
    u"",
    u"\t' C-string hack by Ostrovane!",
    u"",
    u"\tFunction NativeCString:CStringNative(S:String)",
    u"\t\tClass CStringNative Abstract",
    u"\tEnd",
    u"",
    u"\t' Quillstem functions...",
    u"",
};

// Empty parameter texts keep their place between separators, unlike in the
// glue source, so the Monkey side sees the same positions as the declaration.
Text MonkeyParameterList(const std::vector<Text>& mparams) {
  std::size_t size = 0;
  for (const Text& param : mparams) size += param.size() + 2;
  Text list;
  list.reserve(size);
  for (const Text& param : mparams) list.append(param).append(u", ");
  list.resize(list.size() < 2 ? 0 : list.size() - 2);
  return list;
}

}  // namespace

void WriteBindingPreamble(LineWriter& file) {
  for (TextView line : kPreamble) file.WriteLine(line);
}

void WriteBindingFunction(LineWriter& file, const FunctionData& record) {
  file.WriteLine({u"\tFunction ", record.fname, u":", record.rtype, u" (", MonkeyParameterList(record.mparams), u")"});
}

void WriteBindingTail(LineWriter& file) {
  file.WriteLine(u"");
  file.WriteLine(u"Public");
}

}  // namespace quillstem
