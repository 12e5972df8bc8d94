// C types for the glue source. The library names of a function are made
// with its record (decls/symbol_names.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

namespace type_map_detail {

inline constexpr std::size_t kLongestCType = 7;  // "LPCTSTR"

inline constexpr PaddedLiteral kVoid("void");
inline constexpr PaddedLiteral kInt("int");
inline constexpr PaddedLiteral kFloat("float");
inline constexpr PaddedLiteral kLpctstr("LPCTSTR");

[[noreturn]] void ThrowUnmappedType(TextView word);

template <std::size_t bytes>
auto LoadBlock(const char* text) {
  std::conditional_t<bytes == 8, std::uint64_t, std::conditional_t<bytes == 4, std::uint32_t, std::uint16_t>> block;
  static_assert(sizeof block == bytes);
  std::memcpy(&block, text, bytes);
  return block;
}

// Whether a text as long as `word` holds it: compared as two overlapping
// blocks, as CopyShort copies. Compared as texts, the words were handed to
// memcmp, called for as few as three bytes.
template <std::size_t size>
bool IsWord(TextView text, const char (&word)[size]) {
  constexpr std::size_t n = size - 1;
  constexpr std::size_t block = n >= 8 ? 8 : n >= 4 ? 4 : 2;
  static_assert(block <= n && n <= 2 * block);
  return LoadBlock<block>(text.data()) == LoadBlock<block>(word) &&
         LoadBlock<block>(text.data() + n - block) == LoadBlock<block>(word + n - block);
}

}  // namespace type_map_detail

using type_map_detail::kLongestCType;

// The C type for a type word; throws FatalError("Unimplemented type: " + word)
// for a word without one. "Void" is a result type only. The type returned is
// at most kLongestCType bytes long.
//
//   word             result   parameter
//   ""               void     void
//   "Void"           void     -
//   "Int"            int      int
//   "Float"          float    float
//   "CStringNative"  LPCTSTR  LPCTSTR
//
// Inline, and the words told apart by their length first: one test, then one
// comparison, where a call that walked a table of (word, result, parameter)
// rows compared up to five words.
[[gnu::always_inline]] inline ShortPaddedText MapCType(TextView word, bool asResult) {
  using namespace type_map_detail;
  switch (word.size()) {
    case 0:
      return kVoid.Short();
    case 3:
      if (IsWord(word, "Int")) return kInt.Short();
      break;
    case 4:
      if (asResult && IsWord(word, "Void")) return kVoid.Short();
      break;
    case 5:
      if (IsWord(word, "Float")) return kFloat.Short();
      break;
    case 13:
      if (IsWord(word, "CStringNative")) return kLpctstr.Short();
      break;
    default:
      break;
  }
  ThrowUnmappedType(word);
}

}  // namespace quillstem
