#include "text/text_arena.h"

#include <algorithm>
#include <cstring>

namespace quillstem {

namespace {

// Large files take hundreds of blocks of texts. Blocks of 4 MiB are few
// allocations and, being far above malloc's mapping threshold, go straight
// to the kernel; the unused end of the last one is never touched, so it
// takes no memory.
constexpr std::size_t kBlockSize = std::size_t{4} << 20;
// The first block holds the texts of a file of ordinary size and comes from
// the heap: a run over a small file then maps and unmaps nothing, which
// costs far more than the conversion itself, most of all under
// AddressSanitizer (the fuzzer).
constexpr std::size_t kFirstBlockSize = std::size_t{64} << 10;

}  // namespace

TextArena::~TextArena() {
  for (const Block& block : blocks_) memory_->deallocate(block.bytes, block.size);
}

void TextArena::MakeRoom(std::size_t bytes) {
  if (memory_ == nullptr) memory_ = std::pmr::get_default_resource();
  const std::size_t begun = Length();
  // Room for the text begun, the new bytes and as much again, so that a line
  // of any length is moved a logarithmic number of times.
  const std::size_t size = std::max(blocks_.empty() ? kFirstBlockSize : kBlockSize, 2 * (begun + bytes));
  // Room in the list first: a block is never allocated without a place that
  // gives it back.
  blocks_.reserve(blocks_.size() + 1);
  // Left uninitialised: every byte is written before it is read.
  const Block fresh{static_cast<char*>(memory_->allocate(size, alignof(std::max_align_t))), size};
  char* const block = fresh.bytes;
  if (begun != 0) std::memcpy(block, text_, begun);
  // A block that the text begun was moved into before holds nothing else,
  // and nothing refers to the text but by its offset: once the text has
  // moved on, the block is given back. Kept, the blocks a huge line passed
  // through stayed to the end, adding to its peak memory.
  if (begun != 0 && !blocks_.empty() && text_ == blocks_.back().bytes) {
    memory_->deallocate(blocks_.back().bytes, blocks_.back().size);
    blocks_.back() = fresh;
  } else {
    blocks_.push_back(fresh);
  }
  text_ = block;
  next_ = block + begun;
  // The last bytes are left free: they keep each text a PaddedText (the
  // size above leaves room for them).
  end_ = block + size - kCopyPadding;
}

void TextArena::AppendRepeated(std::size_t count, char code) {
  if (count > static_cast<std::size_t>(end_ - next_)) MakeRoom(count);
  next_ = std::fill_n(next_, count, code);
}

PaddedText TextArena::Keep(std::initializer_list<TextView> pieces) {
  Begin();
  for (TextView piece : pieces) Append(piece);
  return Finish();
}

}  // namespace quillstem
