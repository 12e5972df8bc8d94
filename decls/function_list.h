// The list of declared functions, in declaration order.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <memory_resource>
#include <span>
#include <type_traits>
#include <vector>

#include "decls/array_arena.h"
#include "decls/function_data.h"
#include "text/padded_text.h"
#include "text/text.h"
#include "text/text_arena.h"

namespace quillstem {

// Records are only ever appended and all of them live until the process
// ends, so they and their texts sit in arenas that are never taken apart
// piece by piece.
class FunctionList {
 public:
  // Records come in blocks that never move: appending is a pointer's step
  // and, once per block, one allocation, where a deque's nodes hold seven
  // records. The first block stays below the size from which allocators map
  // memory of its own (AddressSanitizer's, under which the fuzzer runs,
  // from 128 kB): a small file takes no mapping for its records. The blocks
  // after it hold 4 MB of records, a size that the long-lived memory gives
  // huge pages once a run is large: blocks of 4,096 records (320 kB) took a
  // page fault for every 4 kB, 20,000 at a million records.
  static constexpr std::size_t kFirstBlockRecords = 1024;
  static constexpr std::size_t kBlockRecords = (std::size_t{4} << 20) / sizeof(FunctionData);
  static constexpr std::size_t BlockRecords(std::size_t block) {
    return block == 0 ? kFirstBlockRecords : kBlockRecords;
  }
  // Where record `index` stands: its block, and its place in the block.
  struct Place {
    std::size_t block;
    std::size_t offset;
  };
  static constexpr Place PlaceOf(std::size_t index) {
    if (index < kFirstBlockRecords) return {0, index};
    const std::size_t after = index - kFirstBlockRecords;
    return {1 + after / kBlockRecords, after % kBlockRecords};
  }
  // Blocks come from the default memory resource at the time the list is
  // made, which the driver may have set to one suited to long-lived memory.
  using Block = FunctionData*;
  static_assert(std::is_trivially_destructible_v<FunctionData>);

  // Steps along a block's records as a pointer does: the writers go through
  // the list three times, and would otherwise find each record from its
  // index.
  template <typename Record>
  class BasicIterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = FunctionData;
    using difference_type = std::ptrdiff_t;
    using pointer = Record*;
    using reference = Record&;

    BasicIterator() = default;
    // At record `index` of `blocks`, whose blocks are followed by an empty
    // one: past the last record the iterator holds no record at all.
    BasicIterator(const Block* blocks, std::size_t index) : blocks_(blocks) {
      const Place place = PlaceOf(index);
      block_ = blocks + place.block;
      Enter(place.offset);
    }
    reference operator*() const { return *record_; }
    pointer operator->() const { return record_; }
    BasicIterator& operator++() {
      if (++record_ == blockEnd_) {
        ++block_;
        Enter(0);
      }
      return *this;
    }
    BasicIterator operator++(int) {
      BasicIterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const BasicIterator& other) const { return record_ == other.record_; }

   private:
    void Enter(std::size_t offset) {
      Record* const first = *block_;
      record_ = first == nullptr ? nullptr : first + offset;
      blockEnd_ = first == nullptr ? nullptr : first + BlockRecords(static_cast<std::size_t>(block_ - blocks_));
    }

    const Block* blocks_ = nullptr;
    const Block* block_ = nullptr;
    Record* record_ = nullptr;
    Record* blockEnd_ = nullptr;
  };
  using Iterator = BasicIterator<const FunctionData>;
  // For the steps that decide the records' names once the list is whole.
  using MutableIterator = BasicIterator<FunctionData>;

  FunctionList() = default;
  FunctionList(const FunctionList&) = delete;
  FunctionList& operator=(const FunctionList&) = delete;
  ~FunctionList() {
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
      if (blocks_[i] != nullptr) {
        memory_->deallocate(blocks_[i], BlockRecords(i) * sizeof(FunctionData), alignof(FunctionData));
      }
    }
  }

  // Where the records' texts are kept, for as long as the list.
  TextArena& texts() { return texts_; }
  // A copy of the pieces, joined, that lives as long as the list.
  PaddedText Keep(std::initializer_list<TextView> pieces) { return texts_.Keep(pieces); }
  // Arrays of a record's parameters, as long-lived as their texts.
  ArrayArena<Parameter>& parameterArrays() { return parameterArrays_; }

  std::size_t size() const { return size_; }
  Iterator begin() const { return {blocks_.data(), 0}; }
  Iterator end() const { return {blocks_.data(), size_}; }
  const FunctionData& front() const { return (*this)[0]; }
  const FunctionData& back() const { return (*this)[size_ - 1]; }
  const FunctionData& operator[](std::size_t i) const {
    const Place place = PlaceOf(i);
    return blocks_[place.block][place.offset];
  }
  MutableIterator MutableBegin() { return {blocks_.data(), 0}; }
  MutableIterator MutableEnd() { return {blocks_.data(), size_}; }

 private:
  // Records are made by FunctionData::AddFunction alone, each one empty as
  // it is appended: making a whole block's records at once touched every
  // page of it, which a file of ordinary size never fills.
  friend struct FunctionData;
  FunctionData& Append() {
    if (next_ == blockEnd_) {
      // Room in the list first: a block is never allocated without a place
      // that gives it back.
      blocks_.reserve(blocks_.size() + 1);
      const std::size_t records = BlockRecords(blocks_.size() - 1);
      void* const block = memory_->allocate(records * sizeof(FunctionData), alignof(FunctionData));
      next_ = static_cast<FunctionData*>(block);
      blocks_.back() = next_;
      blockEnd_ = next_ + records;
      blocks_.emplace_back(nullptr);
    }
    ++size_;
    return *std::construct_at(next_++);
  }

  TextArena texts_;
  ArrayArena<Parameter> parameterArrays_;
  std::pmr::memory_resource* memory_ = std::pmr::get_default_resource();
  // The blocks and, last, an empty one, where iterators end.
  std::vector<Block> blocks_ = std::vector<Block>(1, nullptr);
  std::size_t size_ = 0;
  FunctionData* next_ = nullptr;  // the next record of the last block
  FunctionData* blockEnd_ = nullptr;
};

inline FunctionData& FunctionData::AddFunction(FunctionList& list) { return list.Append(); }

}  // namespace quillstem
