// The pointer type names the glue has given so far, to tell when a new one
// is taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "text/byte_search.h"
#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

// Open addressing over record indexes: the names themselves stay in the
// records, so a record costs a slot of four bytes. The caller tells where
// record i's pointer type is (a function of the index), so the index knows
// nothing of records.
class PointerTypeIndex {
 public:
  // Where `name` is or would go: `found` tells whether some record has it.
  struct Slot {
    std::size_t at;
    bool found;
    std::uint32_t record;  // the record that has it, where found
  };

  template <typename NameOf>
  Slot Find(PaddedText name, const NameOf& nameOf) const {
    if (slots_.empty()) return {0, false, 0};
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = Hash(name) & mask;; at = (at + 1) & mask) {
      const std::uint32_t entry = slots_[at];
      if (entry == 0) return {at, false, 0};
      if (nameOf(entry - 1u) == name.view()) return {at, true, entry - 1u};
    }
  }

  // Notes that record `record` has `name`, at the free slot Find gave for it
  // (the index may grow first, and then finds the slot again).
  template <typename NameOf>
  void Add(PaddedText name, Slot slot, std::uint32_t record, const NameOf& nameOf) {
    if (2 * (count_ + 1) > slots_.size()) {
      Grow(nameOf);
      slot = Find(name, nameOf);
    }
    slots_[slot.at] = record + 1u;
    ++count_;
  }

 private:
  // A word at a time: the name is padded, and the bytes past its end are
  // masked off.
  static std::uint64_t Hash(PaddedText name) {
    std::uint64_t hash = 0x9E3779B97F4A7C15u ^ name.size();
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) hash = (hash ^ LoadWord(name.data() + at)) * 0x100000001B3u;
    if (const std::size_t left = name.size() - at; left != 0) {
      const std::uint64_t last = LoadWord(name.data() + at) & (~std::uint64_t{0} >> (64 - 8 * left));
      hash = (hash ^ last) * 0x100000001B3u;
    }
    return hash ^ hash >> 29;
  }

  template <typename NameOf>
  void Grow(const NameOf& nameOf) {
    std::vector<std::uint32_t> old(slots_.empty() ? 512 : 2 * slots_.size(), 0);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const std::uint32_t entry : old) {
      if (entry == 0) continue;
      std::size_t at = Hash(nameOf(entry - 1u)) & mask;
      while (slots_[at] != 0) at = (at + 1) & mask;
      slots_[at] = entry;
    }
  }

  std::vector<std::uint32_t> slots_;
  std::size_t count_ = 0;
};

}  // namespace quillstem
