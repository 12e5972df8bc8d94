#include "decls/pointer_types.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <memory_resource>
#include <new>
#include <string>

#include "decls/type_suffixes.h"
#include "text/text_hash.h"

namespace quillstem {

namespace {

// Open addressing over a number of slots fixed at the start, twice the
// records at least: a slot of 32 bits holds a record's index plus one in its
// low bits, as many as the count of records needs, and in the rest a tag
// from its name's hash, which tells nearly every other name apart without
// reading the record. Half the bytes of a slot of 64 bits are half the
// memory to zero and to fetch.
class PointerTypeIndex {
 public:
  // The slots come from the memory the records live in, which gives a
  // large block as huge pages where the system has them, and are zeroed
  // at once: slots left to fresh zero pages (calloc's) were faulted in twice
  // each, read before they were written.
  explicit PointerTypeIndex(std::size_t records)
      : size_(std::bit_ceil(std::max<std::size_t>(2 * records, 64))),
        mask_(size_ - 1),
        recordBits_(static_cast<std::uint32_t>((std::uint64_t{1} << std::bit_width(records)) - 1)),
        memory_(*std::pmr::get_default_resource()),
        slots_(static_cast<std::uint32_t*>(memory_.allocate(size_ * sizeof(std::uint32_t), alignof(std::uint32_t)))) {
    assert(records < (std::uint64_t{1} << 32));
    std::fill_n(slots_, size_, std::uint32_t{0});
  }
  ~PointerTypeIndex() { memory_.deallocate(slots_, size_ * sizeof(std::uint32_t), alignof(std::uint32_t)); }
  PointerTypeIndex(const PointerTypeIndex&) = delete;
  PointerTypeIndex& operator=(const PointerTypeIndex&) = delete;

  // A hash of the name, its high half the first slot and its low half the
  // tag: every code counts, so that no names that differ only in codes a
  // partial hash leaves out can pile up in one run of slots (pointer types
  // share their first codes, "LPD...", and often differ in a digit only).
  // HashEnds reads every code of a name of up to 16, as most are, in fewer
  // steps than HashCodes, and with the middle word's product folded into the
  // first, every code of a name of up to 24.
  static std::uint64_t Hash(PaddedText name) {
    const std::size_t size = name.size();
    if (size <= 16) return HashEnds(name);
    if (size > 24) return HashCodes(name);
    constexpr std::uint64_t kMiddleStep = 0xC2B2AE3D27D4EB4Fu;  // odd: a product tells every middle apart
    const std::uint64_t first = LoadWord(name.data()) ^ LoadWord(name.data() + 8) * kMiddleStep;
    return HashEnds(first, LoadWord(name.data() + size - 8), size);
  }

  // The first slot a name of hash `hash` is looked for in, for prefetching.
  const std::uint32_t* Home(std::uint64_t hash) const { return &slots_[HomeOf(hash)]; }

  // The record that has `name` (of hash `hash`), or the free slot where it
  // goes: `found` tells which.
  struct Slot {
    std::size_t at;
    bool found;
    std::uint32_t record;
  };
  Slot Find(PaddedText name, std::uint64_t hash, const FunctionList& list) const {
    const std::uint32_t tag = TagOf(hash);
    for (std::size_t at = HomeOf(hash);; at = (at + 1) & mask_) {
      const std::uint32_t entry = slots_[at];
      if (entry == 0) return {at, false, 0};
      const std::uint32_t record = (entry & recordBits_) - 1u;
      if ((entry & ~recordBits_) == tag && list[record].glue.pointerType() == name.view()) return {at, true, record};
    }
  }
  void Add(Slot slot, std::uint64_t hash, std::size_t record) {
    slots_[slot.at] = TagOf(hash) | (static_cast<std::uint32_t>(record) + 1u);
  }

 private:
  std::size_t HomeOf(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> 32) & mask_; }
  std::uint32_t TagOf(std::uint64_t hash) const { return static_cast<std::uint32_t>(hash) & ~recordBits_; }

  std::size_t size_;
  std::size_t mask_;
  std::uint32_t recordBits_;  // the bits of a slot that hold a record's index plus one
  std::pmr::memory_resource& memory_;
  std::uint32_t* slots_;
};

// Rare: the record's pointer type with "_" and its position appended until
// no earlier record has it, kept with its symbol after it.
void GiveUntakenPointerType(FunctionData& record, std::size_t index, PointerTypeIndex& types, FunctionList& list) {
  const PaddedText symbol = record.glue.declaredSymbol();
  std::string name(record.glue.pointerType().view());
  for (;;) {
    name.push_back('_');
    name.append(std::to_string(index + 1));
    record.glue.Set(list.Keep({name, symbol}), static_cast<std::uint32_t>(symbol.size()));
    const PaddedText kept = record.glue.pointerType();
    const std::uint64_t hash = PointerTypeIndex::Hash(kept);
    const PointerTypeIndex::Slot slot = types.Find(kept, hash, list);
    if (!slot.found) {
      types.Add(slot, hash, index);
      return;
    }
  }
}

// A result without a type word and one of "Void" both map to void.
TextView ResultWord(TextView rtype) { return rtype.empty() ? TextView(kNoResultType) : rtype; }

}  // namespace

bool SameTypedef(const FunctionData& a, const FunctionData& b) {
  if (ResultWord(a.rtype) != ResultWord(b.rtype)) return false;
  // The typedef line declares the entries that have a type, each as its
  // type and its name.
  const auto declared = [](const Parameter& param) { return param.declared(); };
  auto left = a.mparams.begin();
  auto right = b.mparams.begin();
  for (;; ++left, ++right) {
    left = std::find_if(left, a.mparams.end(), declared);
    right = std::find_if(right, b.mparams.end(), declared);
    if (left == a.mparams.end() || right == b.mparams.end()) return left == a.mparams.end() && right == b.mparams.end();
    if (left->text != right->text || left->nameSize != right->nameSize) return false;
  }
}

void MakePointerTypesApart(FunctionList& list) {
  if (list.size() == 0) return;
  PointerTypeIndex types(list.size());
  // Each name's first slot is fetched a few records ahead: the slots are
  // spread over far more memory than the cache holds.
  constexpr std::size_t kAhead = 8;
  std::uint64_t hashes[kAhead];
  FunctionList::MutableIterator ahead = list.MutableBegin();
  const FunctionList::MutableIterator end = list.MutableEnd();
  const auto hashNext = [&ahead, &types](std::uint64_t& hash) {
    hash = PointerTypeIndex::Hash(ahead->glue.pointerType());
    __builtin_prefetch(types.Home(hash));
    ++ahead;
  };
  for (std::size_t i = 0; i < kAhead && ahead != end; ++i) hashNext(hashes[i]);
  std::size_t index = 0;
  for (FunctionList::MutableIterator record = list.MutableBegin(); record != end; ++record, ++index) {
    std::uint64_t& slotHash = hashes[index % kAhead];
    const std::uint64_t hash = slotHash;
    if (ahead != end) hashNext(slotHash);
    const PaddedText name = record->glue.pointerType();
    const PointerTypeIndex::Slot slot = types.Find(name, hash, list);
    if (!slot.found) {
      types.Add(slot, hash, index);
    } else if (!SameTypedef(list[slot.record], *record)) {
      GiveUntakenPointerType(*record, index, types, list);
    }
  }
}

}  // namespace quillstem
