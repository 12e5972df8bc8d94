// Writes the output files: each character as its byte, each line ended by CR LF.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "text/copy_short.h"
#include "text/text.h"

namespace quillstem {

// Where the bytes go: a file in the program, memory in tests.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // True when every byte was taken.
  virtual bool Write(std::string_view bytes) = 0;
};

// A piece to write: a text, a padded text, a single character, or a string
// literal with its length known when compiling. Taken as a plain
// `const char*`, a literal would be measured with strlen at run time wherever
// Put is not inlined.
inline TextView AsPiece(TextView text) { return text; }
inline TextView AsPiece(PaddedText text) { return text.view(); }
inline TextView AsPiece(ShortPaddedText text) { return text.view(); }
inline TextView AsPiece(const char& code) { return {&code, 1}; }
template <std::size_t block>
TextView AsPiece(BlockText<block> text) {
  return text.view();
}
template <std::size_t size>
constexpr TextView AsPiece(const char (&literal)[size]) {
  return {literal, size - 1};
}

// Copies a piece into a buffer with room for it and kCopyPadding bytes more.
// Always inlined: a call for each piece costs more than the copy.
[[gnu::always_inline]] inline char* CopyPiece(TextView text, char* out) { return CopyShort(text, out); }
[[gnu::always_inline]] inline char* CopyPiece(PaddedText text, char* out) { return CopyPadded(text, out); }
[[gnu::always_inline]] inline char* CopyPiece(ShortPaddedText text, char* out) { return CopyPadded(text, out); }
template <std::size_t block>
[[gnu::always_inline]] inline char* CopyPiece(BlockText<block> text, char* out) {
  std::memcpy(out, text.data(), block);
  return out + text.size();
}
[[gnu::always_inline]] inline char* CopyPiece(char code, char* out) {
  *out = code;
  return out + 1;
}
// A literal of more than 32 bytes goes as 16-byte blocks, the last one
// overlapping the one before: a copy of known length may otherwise become a
// string instruction whose start-up costs more than the copy.
inline constexpr std::size_t kLiteralBlock = 16;

template <std::size_t... block>
void CopyLiteralBlocks(const char* literal, char* out, std::index_sequence<block...>) {
  (std::memcpy(out + block * kLiteralBlock, literal + block * kLiteralBlock, kLiteralBlock), ...);
}

template <std::size_t size>
[[gnu::always_inline]] inline char* CopyPiece(const char (&literal)[size], char* out) {
  constexpr std::size_t n = size - 1;
  if constexpr (n > 32) {
    CopyLiteralBlocks(literal, out, std::make_index_sequence<n / kLiteralBlock>{});
    std::memcpy(out + n - kLiteralBlock, literal + n - kLiteralBlock, kLiteralBlock);
    return out + n;
  } else {
    return CopyShort(AsPiece(literal), out);
  }
}

// A literal of which the last `dropped` codes are left out: for a fixed
// piece that stands or not (a prefix, a head) right after a fixed text, so
// that both go as one piece. The literal is copied whole, as any literal is,
// and the cursor put after the codes kept; the codes left out land where the
// next piece goes, or in the buffer's spare room.
template <std::size_t size>
struct LiteralWithoutEnd {
  const char (&literal)[size];
  std::size_t dropped;  // at most kCopyPadding
};

// Spelled out for compilers without deduction for aggregates.
template <std::size_t size>
LiteralWithoutEnd(const char (&)[size], std::size_t) -> LiteralWithoutEnd<size>;

template <std::size_t size>
constexpr TextView AsPiece(const LiteralWithoutEnd<size>& piece) {
  return {piece.literal, size - 1 - piece.dropped};
}

template <std::size_t size>
[[gnu::always_inline]] inline char* CopyPiece(const LiteralWithoutEnd<size>& piece, char* out) {
  return CopyPiece(piece.literal, out) - piece.dropped;
}

class LineWriter {
 public:
  // The sink is handed this many bytes at a time, until the last flush, and
  // once as many bytes as the large buffer holds have gone out so,
  // kLargeBufferSize at a time: each write costs the system a fixed part
  // besides the copy, which large outputs pay for every write, while the
  // outputs of a file of real size keep to the small buffer, whose pages are
  // fewer to touch (see bench/README.md).
  static constexpr std::size_t kBufferSize = 1 << 16;
  static constexpr std::size_t kLargeBufferSize = 1 << 18;

  explicit LineWriter(ByteSink& sink);
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;
  // Whatever is still buffered is handed to the sink; a failure there can no
  // longer be reported, which is why the driver flushes explicitly.
  ~LineWriter();

  // A line is written piece by piece and then ended, so that lists of any
  // length go out without being joined first. Both throw FatalError when the
  // sink refuses bytes: a truncated output file must never pass for a good one.
  //
  // Put is a template, so that a piece of literal text is copied with its
  // length known when compiling, and the room for all its pieces is checked
  // once per call instead of once per piece.
  template <typename... Pieces>
  LineWriter& Put(const Pieces&... pieces) {
    const std::size_t length = (AsPiece(pieces).size() + ... + 0);
    // For the way without room, which alone needs the pieces as texts.
    const auto texts = [&] { return std::array<TextView, sizeof...(Pieces)>{AsPiece(pieces)...}; };
    if (length <= static_cast<std::size_t>(end_ - next_)) {
      // A local cursor stays in a register; with the member, every byte
      // stored could have changed it, and it would be read again after each
      // piece.
      char* out = next_;
      ((out = CopyPiece(pieces, out)), ...);
      next_ = out;
      return *this;
    }
    PutAcrossFlushes(texts());
    return *this;
  }
  void EndLine() { Put(kLineEnd); }

  // Writes into room already known to be there, without a test per piece.
  class Cursor {
   public:
    template <typename... Pieces>
    Cursor& Put(const Pieces&... pieces) {
      ((out_ = CopyPiece(pieces, out_)), ...);
      return *this;
    }

   private:
    friend class LineWriter;
    explicit Cursor(char* out) : out_(out) {}
    char* out_;
  };

  // A line whose pieces are only known one by one, such as a parameter
  // list, of at most `bound` bytes: write(out) puts them, where `out` is a
  // Cursor into the buffer's room when the buffer has room for the bound
  // (one test for the whole line instead of one per Put), and this writer
  // itself otherwise. Debug builds check that the line kept to its bound.
  template <typename Write>
  void PutLine(std::size_t bound, Write write) {
    if (bound > static_cast<std::size_t>(end_ - next_)) {
      write(*this);
      return;
    }
    Cursor cursor(next_);
    write(cursor);
    assert(static_cast<std::size_t>(cursor.out_ - next_) <= bound);
    next_ = cursor.out_;
  }

  // The pieces in order, then the line end.
  template <typename... Pieces>
  void WriteLine(const Pieces&... pieces) {
    Put(pieces..., kLineEnd);
  }

  // Hands the buffered bytes to the sink; throws FatalError as Put does.
  void Flush();

 private:
  static constexpr TextView kLineEnd = "\r\n";

  // The pieces of a Put without room for them all, filling and flushing the
  // buffer as often as it takes.
  void PutAcrossFlushes(std::span<const TextView> pieces);
  void GrowBuffer();
  std::string_view Buffered() const { return {buffer_.get(), static_cast<std::size_t>(next_ - buffer_.get())}; }

  ByteSink& sink_;
  // Left uninitialised, as the line reader's buffer is, and for the same
  // reason (text/line_reader.h).
  std::unique_ptr<char[]> buffer_;
  // Where the next byte goes, and the end of the buffer, after which it has
  // kCopyPadding spare bytes for the block copies of padded texts.
  char* next_;
  char* end_;
  std::size_t fullFlushes_ = 0;  // of the small buffer
};

}  // namespace quillstem
