/*
 * Tests names against ASCII ranges spelled out here, so no locale can widen what passes;
 * HasUsableNames applies the test to a whole record and stops at the first name that fails.
 */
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
  // A text of ":Int" is not empty but its name is, so it fails.
  return std::all_of(record.mparams.begin(), record.mparams.end(),
                     [](const Parameter& param) { return param.text.empty() || IsUsableName(param.name()); });
}

}  // namespace quillstem
