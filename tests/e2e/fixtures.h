// Reference files shared by the coded end-to-end tests: a case folder's input
// and expected outputs, read from disk rather than rebuilt in code.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "process.h"

namespace e2e {

inline const std::filesystem::path kCases = QUILLSTEM_E2E_CASES;

inline std::string CaseFile(std::string_view caseName, std::string_view file) {
  return ReadBytes(kCases / caseName / file);
}

}  // namespace e2e
