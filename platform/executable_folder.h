#pragma once

#include <string>
#include <string_view>

namespace quillstem {

// The folder part of an executable's full path, with backslashes turned into
// slashes: "C:\Tools\q.exe" gives "C:/Tools", "C:\q.exe" keeps the drive's
// slash ("C:/"). A path with no slash after its first character gives an
// empty folder, which no directory change accepts. Paths are bytes on POSIX
// and wide characters on Windows.
std::string ExecutableFolder(std::string_view path);
std::wstring ExecutableFolder(std::wstring_view path);

}  // namespace quillstem
