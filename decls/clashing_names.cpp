#include "decls/clashing_names.h"

namespace quillstem {

bool clashing_detail::IsListed(const ClashingNameTable& table, TextView name, std::uint64_t hash) {
  const std::size_t mask = table.slots.size() - 1;
  for (std::size_t slot = static_cast<std::size_t>(hash) & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t entry = table.slots[slot];
    if (entry == 0) return false;
    if (table.names[entry - 1u] == name) return true;
  }
}

}  // namespace quillstem
