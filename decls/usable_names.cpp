#include "decls/usable_names.h"

#include <algorithm>

namespace quillstem {

namespace {

constexpr bool IsLetterOrUnderscore(char code) {
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || code == '_';
}
constexpr bool IsDigit(char code) { return code >= '0' && code <= '9'; }

}  // namespace

bool IsUsableName(TextView name) {
  const TextView trimmed = TrimBlanks(name);
  if (trimmed.empty() || !IsLetterOrUnderscore(trimmed.front())) return false;
  return std::all_of(trimmed.begin(), trimmed.end(),
                     [](char code) { return IsLetterOrUnderscore(code) || IsDigit(code); });
}

bool HasUsableNames(const FunctionData& record) {
  if (!IsUsableName(record.fname)) return false;
  return std::all_of(record.mparams.begin(), record.mparams.end(),
                     [](TextView param) { return param.empty() || IsUsableName(param.substr(0, param.find(':'))); });
}

}  // namespace quillstem
