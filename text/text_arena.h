// Bytes that live until the process ends, handed out from large blocks.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory_resource>
#include <vector>

#include "text/copy_short.h"
#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

// Every text of every record is kept to the end of the run, so its bytes are
// taken from the end of a block and never given back one by one. A record's
// texts are written here directly, piece by piece, while the declaration is
// walked: there is no working copy to build first and copy over after. Each
// block keeps kCopyPadding spare bytes after the last text it can hold, so
// every text of the arena is a PaddedText.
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
  // Inlined wherever it is called: a declaration appends some ten pieces.
  [[gnu::always_inline]] void Append(TextView piece) {
    if (piece.size() > static_cast<std::size_t>(end_ - next_)) MakeRoom(piece.size());
    next_ = CopyShort(piece, next_);
  }
  void AppendRepeated(std::size_t count, char code);
  // Bytes written since Begin.
  std::size_t Length() const { return static_cast<std::size_t>(next_ - text_); }
  // Takes back the last `count` bytes written.
  void DropLast(std::size_t count) { next_ -= count; }
  char LastWritten() const { return next_[-1]; }
  // The text begun, from `offset` on; good until the process ends.
  PaddedText Written(std::size_t offset, std::size_t length) const { return {text_ + offset, length}; }
  // The same codes, for a writer that changes them where they lie: good until
  // the next Append, which may move the text.
  char* WrittenCodes(std::size_t offset) const { return text_ + offset; }
  PaddedText Finish() { return {text_, Length()}; }

  // A copy of the pieces, joined.
  PaddedText Keep(std::initializer_list<TextView> pieces);

  // Bytes at the arena's end for a caller that writes whole words and works
  // out its text's length as it goes. Nothing is taken until Commit, so
  // bytes written beyond the text, or a text given up, are simply written
  // over by the next one. Any text written there is padded, the room lying
  // in a block before its spare bytes.
  class Room {
   public:
    char* begin() const { return begin_; }
    PaddedText Text(const char* from, const char* to) const { return {from, static_cast<std::size_t>(to - from)}; }

   private:
    friend class TextArena;
    explicit Room(char* begin) : begin_(begin) {}
    char* begin_;
  };
  // Room for at least `count` bytes; not while a text is begun.
  Room Reserve(std::size_t count) {
    Begin();
    if (count > static_cast<std::size_t>(end_ - next_)) MakeRoom(count);
    return Room(next_);
  }
  // Takes the bytes from the room's start up to `end` as one text.
  PaddedText Commit(const Room& room, char* end) {
    next_ = end;
    return room.Text(room.begin(), end);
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
