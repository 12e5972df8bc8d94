/*
 * Settles by hash and linear probing whether a name is listed.
 */
#include "decls/windows_names.h"

#include "decls/windows_names_table.h"

namespace quillstem {

bool windows_detail::IsListedName(TextView fname) {
  const std::size_t mask = kWindowsNameSlots.size() - 1;
  for (std::size_t slot = WindowsNameHash(fname) & mask;; slot = (slot + 1) & mask) {
    const std::uint16_t entry = kWindowsNameSlots[slot];
    // An empty slot ends the search; other entries are indexes plus one.
    if (entry == 0) return false;
    if (kWindowsNames[entry - 1u] == fname) return true;
  }
}

}  // namespace quillstem
