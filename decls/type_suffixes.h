// The suffixes of the declarations format and the type words they stand for.
#pragma once

#include <array>

#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

namespace type_suffixes_detail {
inline constexpr PaddedLiteral kInt(":Int");
inline constexpr PaddedLiteral kFloat(":Float");
inline constexpr PaddedLiteral kString(":CStringNative");
inline constexpr PaddedLiteral kVoid("Void");
}  // namespace type_suffixes_detail

// A suffix and what it is rewritten into: a colon and the type word, padded,
// so that a record may hold the word itself and the walk may copy it as a
// block.
struct SuffixRewrite {
  char suffix;
  PaddedText typeWord;
};

inline constexpr std::array<SuffixRewrite, 3> kSuffixRewrites = {{
    {'%', type_suffixes_detail::kInt},
    {'#', type_suffixes_detail::kFloat},
    {'$', type_suffixes_detail::kString},
}};

// What a parameter without a suffix is: an integer.
inline constexpr PaddedText kIntegerType = type_suffixes_detail::kInt;
// The result type of a function without a suffix.
inline constexpr PaddedText kNoResultType = type_suffixes_detail::kVoid;
// The result type of a function with the string suffix.
inline constexpr PaddedText kStringResultType = type_suffixes_detail::kString.text().substr(1);

}  // namespace quillstem
