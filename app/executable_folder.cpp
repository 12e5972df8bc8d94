/*
 * Cuts a path down to its folder by text alone, without asking the disk.
 */
#include "app/executable_folder.h"

#include <algorithm>

namespace quillstem {

Text ExecutableFolder(TextView path) {
  Text slashed(path);
  std::replace(slashed.begin(), slashed.end(), u'\\', u'/');
  const std::size_t last = slashed.rfind(u'/');
  if (last == Text::npos || last == 0) return {};
  // Bare "C:" means the drive's current folder, not its root, so "C:/" keeps its slash.
  const bool driveRoot = slashed[last - 1] == u':';
  return slashed.substr(0, driveRoot ? last + 1 : last);
}

}  // namespace quillstem
