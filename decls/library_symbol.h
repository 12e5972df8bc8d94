// The name a function is exported under when its line declares no other.
#pragma once

#include <cstdint>
#include <cstring>

#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

// A name the glue writes as two pieces, one after the other: a function's
// symbol in the library is often "d" and the rest of its name after a
// leading "dx" (dxSetValue is exported as dSetValue), which is never copied.
struct SymbolPieces {
  TextView head;  // "d" or nothing
  PaddedText tail;

  Text Joined() const { return Join({head, tail}); }
  bool operator==(TextView text) const {
    return text.size() == head.size() + tail.size() && text.starts_with(head) && text.ends_with(tail);
  }
};

// A leading "dx" becomes "d"; any other name is exported as it is. Given as
// pieces of `fname`, so that it is never copied. The two codes are compared
// as one load: starts_with went through compare and memcmp, and a test code
// by code took a load and a branch each.
inline SymbolPieces DllSymbolName(PaddedText fname) {
  constexpr std::uint16_t kDx = 'd' | 'x' << 8;
  if (fname.size() >= 2) {
    std::uint16_t start;
    std::memcpy(&start, fname.data(), sizeof start);
    if (start == kDx) return {"d", fname.From(2)};
  }
  return {"", fname};
}

}  // namespace quillstem
