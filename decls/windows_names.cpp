#include "decls/windows_names.h"

#include "decls/windows_names_table.h"

namespace quillstem {

// Every record's name is looked up. Its first two codes rule most names out
// in a few instructions; the rest take one hash and, the table being at most
// half full, one or two probes, where a binary search over the table would
// cost some fifteen comparisons a name.
bool IsWindowsName(TextView fname) {
  if (fname.empty()) return false;
  const std::size_t pair = static_cast<std::size_t>(static_cast<unsigned char>(fname[0])) << 8 |
                           (fname.size() > 1 ? static_cast<unsigned char>(fname[1]) : 0u);
  if ((kWindowsNamePrefixes[pair >> 5] >> (pair & 31) & 1u) == 0) return false;
  const std::size_t mask = kWindowsNameSlots.size() - 1;
  for (std::size_t slot = WindowsNameHash(fname) & mask;; slot = (slot + 1) & mask) {
    const std::uint16_t entry = kWindowsNameSlots[slot];
    if (entry == 0) return false;
    if (kWindowsNames[entry - 1u] == fname) return true;
  }
}

void MendWindowsName(FunctionData& record) { record.hasNativeName = IsWindowsName(record.fname); }

}  // namespace quillstem
