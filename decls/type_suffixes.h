// The suffixes of the declarations format and the type words they stand for.
#pragma once

#include <array>

#include "text/text.h"

namespace quillstem {

struct SuffixRewrite {
  char suffix;
  TextView typeWord;
};

inline constexpr std::array<SuffixRewrite, 3> kSuffixRewrites = {{
    {'%', ":Int"},
    {'#', ":Float"},
    {'$', ":CStringNative"},
}};

// What a parameter without a suffix is: an integer.
inline constexpr TextView kIntegerType = ":Int";

}  // namespace quillstem
