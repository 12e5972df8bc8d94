#include "bindings/binding_writer.h"

#include <algorithm>

#include "bindings/string_results.h"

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
template <typename Out>
void PutMonkeyParameterList(Out& out, std::span<const Parameter> mparams) {
  if (mparams.empty()) return;
  out.Put(mparams.front().text);
  for (const Parameter& param : mparams.subspan(1)) out.Put(", ", param.text);
}

// What a string result is bound as.
constexpr PaddedLiteral kMonkeyString("String");

}  // namespace

void WriteBindingPreamble(LineWriter& file) {
  for (TextView line : kPreamble) file.WriteLine(line);
}

void WriteBindingFunction(LineWriter& file, const FunctionData& record, std::size_t parameterBytes) {
  static constexpr char kHead[] = "\tFunction ";
  static constexpr char kNativeHead[] = ")=\"";
  static constexpr char kNativeTail[] = "\"\r\n";
  const PaddedText fname = record.fname;
  const bool stringResult = record.HasStringResult();
  // A string result is bound as a Monkey String, through the glue's wrapper
  // (a shorter word than the type word it replaces).
  const PaddedText resultType = stringResult ? kMonkeyString.text() : record.rtype;
  constexpr std::size_t kLongestNativePrefix = std::max(GlueNames::kNativePrefix.size(), kStringWrapperPrefix.size());
  const std::size_t fixedBytes = sizeof kHead + 2 * record.fname.size() + 1 + record.rtype.size() + 2 +
                                 sizeof kNativeHead + kLongestNativePrefix + sizeof kNativeTail;
  const auto put = [&](auto& out) {
    out.Put(kHead, fname, ":", resultType, " (");
    PutMonkeyParameterList(out, record.mparams);
    // Monkey's way of calling an external function by another native name.
    if (stringResult) {
      out.Put(kNativeHead, kStringWrapperPrefix, fname, kNativeTail);
    } else if (record.glue.hasNativeName) {
      out.Put(kNativeHead, GlueNames::kNativePrefix, fname, kNativeTail);
    } else {
      out.Put(")\r\n");
    }
  };
  // Each parameter with its separator.
  file.PutLine(fixedBytes + parameterBytes + 2 * record.mparams.size(), put);
}

void WriteBindingTail(LineWriter& file) {
  file.WriteLine("");
  file.WriteLine("Public");
}

}  // namespace quillstem
