// Bytes that live until the process ends, handed out from large blocks.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory_resource>
#include <span>
#include <vector>

#include "text/copy_short.h"
#include "text/text.h"

namespace quillstem {

// Every text of every record is kept to the end of the run, so its bytes are
// taken from the end of a block and never given back one by one. A record's
// texts are written here directly, piece by piece, while the declaration is
// walked: there is no working copy to build first and copy over after.
// Against one heap copy per text, on a million lines: 2,718 instead of
// 3,456 instructions per declaration, 0.30 s instead of 0.38 s of user time
// and 209 MB instead of 319 MB of peak memory (interleaved medians).
class TextArena {
 public:
  TextArena() = default;
  TextArena(const TextArena&) = delete;
  TextArena& operator=(const TextArena&) = delete;
  ~TextArena();

  // A text written piece by piece at the arena's end. Between Begin and
  // Finish nothing else is taken from the arena, and the bytes written so far
  // are known by their offset only: when the block runs out, the text moves
  // to a new one.
  void Begin() { text_ = next_; }
  // Inlined wherever it is called: a declaration appends some ten pieces,
  // and left to the compiler the parser called it, at 26 instructions a
  // piece, 99 instructions a declaration more (2,791 against 2,692,
  // callgrind).
  [[gnu::always_inline]] void Append(TextView piece) {
    if (piece.size() > static_cast<std::size_t>(end_ - next_)) MakeRoom(piece.size());
    next_ = CopyShort(piece, next_);
  }
  void AppendRepeated(std::size_t count, char code);
  // Room for `count` more bytes of the text begun, for the caller to fill.
  char* Extend(std::size_t count) {
    if (count > static_cast<std::size_t>(end_ - next_)) MakeRoom(count);
    char* const room = next_;
    next_ += count;
    return room;
  }
  // Room for at least `count` bytes at the arena's end, for a caller that
  // writes whole words and works out the text's length as it goes: nothing
  // is taken until Commit, so bytes written beyond the text are simply
  // written over by the next one. Not while a text is begun.
  char* Reserve(std::size_t count) {
    Begin();
    if (count > static_cast<std::size_t>(end_ - next_)) MakeRoom(count);
    return next_;
  }
  // Takes the bytes from Reserve's pointer up to `end` as one text.
  TextView Commit(char* end) {
    next_ = end;
    return Finish();
  }
  // Bytes written since Begin.
  std::size_t Length() const { return static_cast<std::size_t>(next_ - text_); }
  // Takes back the last `count` bytes written.
  void DropLast(std::size_t count) { next_ -= count; }
  char LastWritten() const { return next_[-1]; }
  // The text begun, from `offset` on; good until the process ends.
  TextView Written(std::size_t offset, std::size_t length) const { return {text_ + offset, length}; }
  TextView Finish() { return {text_, Length()}; }

  // A copy of the pieces, joined.
  TextView Keep(std::initializer_list<TextView> pieces);
  // Room for `count` texts; not while a text is begun.
  std::span<TextView> KeepViews(std::size_t count);
  // Room for up to `count` texts, left uninitialised for the caller to
  // construct the first ones of, which CommitViews then takes; as Reserve
  // for bytes.
  TextView* ReserveViews(std::size_t count);
  std::span<TextView> CommitViews(TextView* first, std::size_t count) {
    next_ = reinterpret_cast<char*>(first + count);
    return {first, count};
  }

 private:
  void MakeRoom(std::size_t bytes);

  // Blocks come from the default memory resource at the time of the first
  // text, which the driver may have set to one suited to long-lived memory.
  std::pmr::memory_resource* memory_ = nullptr;
  struct Block {
    char* bytes;
    std::size_t size;
  };
  std::vector<Block> blocks_;
  char* text_ = nullptr;
  char* next_ = nullptr;
  char* end_ = nullptr;
};

}  // namespace quillstem
