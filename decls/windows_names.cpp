#include "decls/windows_names.h"

#include "decls/windows_names_table.h"

namespace quillstem {

// One hash and, the table being at most half full, one or two probes: every
// record's name is looked up, and a binary search over the table would cost
// some fifteen comparisons a name.
bool IsWindowsName(TextView fname) {
  const std::size_t mask = kWindowsNameSlots.size() - 1;
  for (std::size_t slot = WindowsNameHash(fname) & mask;; slot = (slot + 1) & mask) {
    const std::uint16_t entry = kWindowsNameSlots[slot];
    if (entry == 0) return false;
    if (kWindowsNames[entry - 1u] == fname) return true;
  }
}

void MendWindowsName(FunctionData& record, FunctionList& list) {
  if (IsWindowsName(record.fname)) record.nativename = list.Keep({"qs_", record.fname});
}

}  // namespace quillstem
