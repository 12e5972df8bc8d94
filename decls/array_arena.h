// Arrays that live until the process ends, handed out from large blocks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <span>
#include <type_traits>
#include <vector>

namespace quillstem {

// Every record keeps an array of its parameters' texts to the end of the
// run: the arrays are taken from the end of a block of their own type and
// never given back one by one.
template <typename T>
class ArrayArena {
  static_assert(std::is_trivially_destructible_v<T>, "the blocks are given back without destroying what they hold");

 public:
  ArrayArena() = default;
  ArrayArena(const ArrayArena&) = delete;
  ArrayArena& operator=(const ArrayArena&) = delete;
  ~ArrayArena() {
    for (const std::span<T> block : blocks_) memory_->deallocate(block.data(), block.size_bytes(), alignof(T));
  }

  // `count` value-initialised elements.
  std::span<T> Keep(std::size_t count) {
    T* const first = Reserve(count);
    std::uninitialized_value_construct_n(first, count);
    next_ = first + count;
    return {first, count};
  }

  // Room for up to `count` elements at the arena's end, left for the caller
  // to construct the first ones of, which Commit then takes: nothing is
  // taken before, so an array given up costs nothing.
  T* Reserve(std::size_t count) {
    if (count > static_cast<std::size_t>(end_ - next_)) MakeRoom(count);
    return next_;
  }
  std::span<const T> Commit(T* first, std::size_t count) {
    next_ = first + count;
    return {first, count};
  }

 private:
  // A first block that a file of ordinary size fills, from the heap; larger
  // ones after it.
  static constexpr std::size_t kFirstBlockBytes = std::size_t{64} << 10;
  static constexpr std::size_t kBlockBytes = std::size_t{4} << 20;

  void MakeRoom(std::size_t count) {
    if (memory_ == nullptr) memory_ = std::pmr::get_default_resource();
    const std::size_t bytes = blocks_.empty() ? kFirstBlockBytes : kBlockBytes;
    const std::size_t size = std::max(bytes / sizeof(T), count);
    // Room in the list first: a block is never allocated without a place
    // that gives it back.
    blocks_.reserve(blocks_.size() + 1);
    T* const block = static_cast<T*>(memory_->allocate(size * sizeof(T), alignof(T)));
    blocks_.emplace_back(block, size);
    next_ = block;
    end_ = block + size;
  }

  // Blocks come from the default memory resource at the time of the first
  // array, which the driver may have set to one suited to long-lived memory.
  std::pmr::memory_resource* memory_ = nullptr;
  std::vector<std::span<T>> blocks_;
  T* next_ = nullptr;
  T* end_ = nullptr;
};

}  // namespace quillstem
