// Reference files shared by the coded end-to-end tests: a case folder's input
// and expected outputs, read from disk rather than rebuilt in code.
#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "process.h"

namespace e2e {

inline const std::filesystem::path kCases = QUILLSTEM_E2E_CASES;

inline std::string CaseFile(std::string_view caseName, std::string_view file) {
  return ReadBytes(kCases / caseName / file);
}

inline std::optional<std::string> ReadIfPresent(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  return ReadBytes(file);
}

// Every case folder's name, sorted.
inline std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(kCases)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace e2e
