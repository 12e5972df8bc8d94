/*
 * Cuts a path before its last slash, through one template shared by narrow and wide strings.
 */
#include "platform/executable_folder.h"

#include <algorithm>

namespace quillstem {

namespace {

template <typename Char>
std::basic_string<Char> FolderOf(std::basic_string_view<Char> path) {
  std::basic_string<Char> slashed(path);
  std::replace(slashed.begin(), slashed.end(), Char{'\\'}, Char{'/'});
  const std::size_t last = slashed.rfind(Char{'/'});
  // Ruling out 0 also keeps `last - 1` below in range.
  if (last == slashed.npos || last == 0) return {};
  // For "C:/q.exe" the slash at 2 stays: "C:" alone means the drive's current folder.
  const bool driveRoot = slashed[last - 1] == Char{':'};
  return slashed.substr(0, driveRoot ? last + 1 : last);
}

}  // namespace

std::string ExecutableFolder(std::string_view path) { return FolderOf(path); }
std::wstring ExecutableFolder(std::wstring_view path) { return FolderOf(path); }

}  // namespace quillstem
