// Texts kept with spare bytes after them, which the writers copy as fixed-size
// blocks instead of byte counts (text/copy_short.h).
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "text/text.h"

namespace quillstem {

// Bytes that stay readable after the end of a padded text, and that a buffer
// written by CopyPadded keeps spare after its end.
inline constexpr std::size_t kCopyPadding = 32;

// A text followed, in the same storage, by at least kCopyPadding bytes that
// may be read. Only storage that keeps such bytes makes one: a TextArena
// (text/text_arena.h), a PaddedLiteral and the line reader's buffer. Every
// part of one is one too, since what follows a part is the rest of the text
// and then its padding. Reads as a TextView.
class PaddedText {
 public:
  constexpr PaddedText() = default;

  constexpr TextView view() const { return {data_, size_}; }
  constexpr operator TextView() const { return view(); }  // NOLINT: a padded text is a text
  constexpr const char* data() const { return data_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr char operator[](std::size_t i) const { return data_[i]; }
  constexpr char front() const { return data_[0]; }
  constexpr char back() const { return data_[size_ - 1]; }
  constexpr const char* begin() const { return data_; }
  constexpr const char* end() const { return data_ + size_; }

  // The codes from `from` on, at most `count` of them; `from` is at most
  // the size.
  constexpr PaddedText substr(std::size_t from, std::size_t count = TextView::npos) const {
    return {data_ + from, std::min(count, size_ - from)};
  }
  // The first `count` codes, and the codes from `from` on, where the count
  // is known to be at most the size: no bound to take.
  constexpr PaddedText Prefix(std::size_t count) const { return {data_, count}; }
  constexpr PaddedText From(std::size_t from) const { return {data_ + from, size_ - from}; }
  // The `count` codes right after this one, for a text that is the first
  // part of a longer padded text with that many codes more.
  constexpr PaddedText After(std::size_t count) const { return {data_ + size_, count}; }

  friend constexpr bool operator==(const PaddedText& a, TextView b) { return a.view() == b; }
  friend constexpr bool operator==(const PaddedText& a, const PaddedText& b) { return a.view() == b.view(); }

 private:
  constexpr PaddedText(const char* data, std::size_t size) : data_(data), size_(size) {}

  // The only makers: each owns the bytes after its texts.
  friend class TextArena;
  friend class LineReader;
  template <std::size_t>
  friend class PaddedLiteral;

  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

// A padded text of at most 16 bytes whose bytes are always there to read,
// even where it is empty: a part of a PaddedLiteral, such as a C type or the
// native-name prefix. It is copied as one 16-byte block without a test.
class ShortPaddedText {
 public:
  static constexpr std::size_t kLongest = 16;

  // Empty, yet with bytes to read.
  constexpr ShortPaddedText() : data_(kNothing), size_(0) {}
  constexpr TextView view() const { return {data_, size_}; }
  constexpr const char* data() const { return data_; }
  constexpr std::size_t size() const { return size_; }
  friend constexpr bool operator==(const ShortPaddedText& a, TextView b) { return a.view() == b; }

 private:
  constexpr ShortPaddedText(const char* data, std::size_t size) : data_(data), size_(size) {}
  template <std::size_t>
  friend class PaddedLiteral;
  template <std::size_t>
  friend class PaddedJoin;

  static constexpr char kNothing[kLongest] = {};
  const char* data_;
  std::size_t size_;
};

// A text of the program's own, kept with kCopyPadding zero bytes after it.
// `size` counts the terminating zero of the literal it is made from.
template <std::size_t size>
class PaddedLiteral {
 public:
  static constexpr std::size_t kLength = size - 1;

  consteval explicit PaddedLiteral(const char (&text)[size]) {
    for (std::size_t i = 0; i < kLength; ++i) bytes_[i] = text[i];
  }

  constexpr PaddedText text() const { return {bytes_, kLength}; }
  constexpr operator PaddedText() const { return text(); }  // NOLINT: it is its text
  // Its first `length` codes, at most all of them.
  constexpr ShortPaddedText Short(std::size_t length = kLength) const {
    static_assert(kLength <= ShortPaddedText::kLongest);
    return {bytes_, length};
  }

 private:
  char bytes_[kLength + kCopyPadding] = {};
};

// A text of at most `block` bytes whose storage holds `block` bytes to read
// from its start: copied as one block of that size, without a test of its
// length (CopyPadded); the bytes after its end land where the next piece
// goes, or in the destination's spare room.
template <std::size_t block>
class BlockText {
 public:
  static_assert(block <= ShortPaddedText::kLongest + kCopyPadding);

  constexpr TextView view() const { return {data_, size_}; }
  constexpr const char* data() const { return data_; }
  constexpr std::size_t size() const { return size_; }

 private:
  constexpr BlockText(const char* data, std::size_t size) : data_(data), size_(size) {}
  template <std::size_t>
  friend class PaddedJoin;

  const char* data_;
  std::size_t size_;
};

// A text joined from others when compiling (a table's row made from another
// table's), kept with kCopyPadding zero bytes after it as a PaddedLiteral
// is.
template <std::size_t capacity>
class PaddedJoin {
 public:
  constexpr PaddedJoin() = default;
  constexpr explicit PaddedJoin(std::initializer_list<TextView> parts) {
    for (TextView part : parts) {
      if (size_ + part.size() > capacity) throw "too long for its room";
      for (char code : part) bytes_[size_++] = code;
    }
  }

  constexpr ShortPaddedText Short() const {
    static_assert(capacity <= ShortPaddedText::kLongest);
    return {bytes_, size_};
  }
  constexpr BlockText<capacity> Block() const { return {bytes_, size_}; }

 private:
  char bytes_[capacity + kCopyPadding] = {};
  std::size_t size_ = 0;
};

}  // namespace quillstem
