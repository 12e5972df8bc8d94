#pragma once

#include "text/text.h"

namespace quillstem {

// The folder part of an executable's full path, with backslashes turned into
// slashes: "C:\Tools\q.exe" gives "C:/Tools", "C:\q.exe" keeps the drive's
// slash ("C:/"). A path with no slash after its first character gives an
// empty folder, which no directory change accepts.
Text ExecutableFolder(TextView path);

}  // namespace quillstem
