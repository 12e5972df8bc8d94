// The pointer type names the glue has given so far, to tell when a new one
// is taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "text/byte_search.h"
#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

// Open addressing: a slot holds a record's index and the high half of its
// name's hash, which tells nearly every other name apart without reading the
// record. The names themselves stay in the records, and the caller tells
// where record i's pointer type is (a function of the index), so the index
// knows nothing of records.
class PointerTypeIndex {
 public:
  PointerTypeIndex() = default;
  PointerTypeIndex(const PointerTypeIndex&) = delete;
  PointerTypeIndex& operator=(const PointerTypeIndex&) = delete;
  ~PointerTypeIndex() { std::free(slots_); }

  // Where `name` is or would go: `found` tells whether some record has it.
  struct Slot {
    std::size_t at;
    std::uint64_t entry;  // what the slot holds for the name
    bool found;
    std::uint32_t record;  // the record that has it, where found
  };

  template <typename NameOf>
  [[gnu::always_inline]] Slot Find(PaddedText name, const NameOf& nameOf) const {
    const std::uint64_t hash = Hash(name);
    const std::uint64_t tag = hash & kTagBits;
    if (size_ == 0) return {0, tag, false, 0};
    const std::size_t mask = size_ - 1;
    for (std::size_t at = HomeOf(tag) & mask;; at = (at + 1) & mask) {
      const std::uint64_t entry = slots_[at];
      if (entry == 0) return {at, tag, false, 0};
      const auto record = static_cast<std::uint32_t>(entry) - 1u;
      if ((entry & kTagBits) == tag && nameOf(record) == name.view()) return {at, tag, true, record};
    }
  }

  // Notes that record `record` has `name`, at the free slot Find gave for it
  // (the index may grow first, and then finds the slot again).
  template <typename NameOf>
  [[gnu::always_inline]] void Add(PaddedText name, Slot slot, std::uint32_t record, const NameOf& nameOf) {
    if (2 * (count_ + 1) > size_) [[unlikely]] {
      Grow();
      slot = Find(name, nameOf);
    }
    slots_[slot.at] = slot.entry | (std::uint64_t{record} + 1u);
    ++count_;
  }

 private:
  static constexpr std::uint64_t kTagBits = 0xFFFFFFFF00000000u;

  // A word at a time: the name is padded, and the bytes past its end are
  // masked off. Pointer types share their first codes ("LPD...") and often
  // differ in a last digit only, so each word's high bits are folded down
  // before the next multiplication, and the end mixes every bit into the
  // high half, which places the name.
  [[gnu::always_inline]] static std::uint64_t Hash(PaddedText name) {
    std::uint64_t hash = name.size();
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) hash = Mix(hash ^ LoadWord(name.data() + at));
    if (const std::size_t left = name.size() - at; left != 0) {
      hash = Mix(hash ^ (LoadWord(name.data() + at) & (~std::uint64_t{0} >> (64 - 8 * left))));
    }
    hash ^= hash >> 29;
    hash *= 0xBF58476D1CE4E5B9u;
    return hash ^ hash >> 32;
  }
  static std::uint64_t Mix(std::uint64_t word) {
    word *= 0x9E3779B97F4A7C15u;
    return word ^ word >> 32;
  }

  // A name's first slot comes from its tag, so that the index grows without
  // reading a name again.
  static std::size_t HomeOf(std::uint64_t tag) { return static_cast<std::size_t>(tag >> 32); }

  // The slots come zeroed from calloc, which takes a large block as fresh
  // pages that need no clearing.
  [[gnu::noinline]] void Grow() {
    const std::size_t size = size_ == 0 ? 512 : 2 * size_;
    auto* const slots = static_cast<std::uint64_t*>(std::calloc(size, sizeof(std::uint64_t)));
    if (slots == nullptr) throw std::bad_alloc();
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint64_t entry = slots_[i];
      if (entry == 0) continue;
      std::size_t at = HomeOf(entry & kTagBits) & mask;
      while (slots[at] != 0) at = (at + 1) & mask;
      slots[at] = entry;
    }
    std::free(slots_);
    slots_ = slots;
    size_ = size;
  }

  std::uint64_t* slots_ = nullptr;
  std::size_t size_ = 0;
  std::size_t count_ = 0;
};

}  // namespace quillstem
