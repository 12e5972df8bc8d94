#include "decls/fast_path_check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/fatal_error.h"
#include "decls/parser.h"
#include "decls/symbol_names.h"

namespace quillstem {

namespace {

bool SameRecord(const FunctionData& a, const FunctionData& b) {
  if (a.fname != b.fname.view() || a.rtype != b.rtype.view() || a.resultType != b.resultType ||
      a.hasCTypes != b.hasCTypes || a.mparams.size() != b.mparams.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.mparams.size(); ++i) {
    if (!(a.mparams[i] == b.mparams[i])) return false;
  }
  return a.glue.pointerType() == b.glue.pointerType().view() &&
         a.glue.declaredSymbol() == b.glue.declaredSymbol().view() && a.glue.hasNativeName == b.glue.hasNativeName;
}

std::string Describe(const FunctionData& record) {
  std::string text = "fname [" + std::string(record.fname.view()) + "] rtype [" + std::string(record.rtype.view()) +
                     "] row " + std::to_string(static_cast<int>(record.resultType)) + " mparams";
  for (const Parameter& param : record.mparams) {
    text += " [" + std::string(param.text.view()) + "] name " + std::to_string(param.nameSize) + " row " +
            std::to_string(static_cast<int>(param.type));
  }
  text += " pointer type [" + std::string(record.glue.pointerType().view()) + "] symbol [" +
          std::string(record.glue.declaredSymbol().view()) + "] native name " +
          (record.glue.hasNativeName ? "yes" : "no");
  return text;
}

}  // namespace

void CheckAgainstGeneralRules(TextView line, const FunctionData& plain) {
  // A list of its own for each line: it is made from the memory resource in
  // force, which tests change from one to the next.
  FunctionList general;
  const std::size_t colon = line.find(':');
  const TextView symbol = colon == TextView::npos ? TextView{} : DeclaredSymbol(line.substr(colon + 1));
  std::string differs;
  try {
    FunctionLineParser().ParseFunctionLine(line.substr(0, colon), symbol, general);
    if (SameRecord(plain, general.back())) return;
    differs = "general: " + Describe(general.back());
  } catch (const FatalError& error) {
    // Memory that runs out is the run's end, whichever route it meets; any
    // other refusal is of a line the walk took, and so a difference.
    if (error.message() == kOutOfMemory) throw;
    differs = "general: refused, " + error.message();
  }
  const std::string message = "The plain walk and the general rules differ on the line [" + std::string(line) +
                              "]\n  walk:    " + Describe(plain) + "\n  " + differs + "\n";
  std::fputs(message.c_str(), stderr);
  std::abort();
}

}  // namespace quillstem
