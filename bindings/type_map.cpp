#include "bindings/type_map.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/fatal_error.h"

namespace quillstem {

namespace {

struct CTypeMapping {
  TextView word;
  std::optional<TextView> asResult;
  std::optional<TextView> asParameter;
};

constexpr std::array<CTypeMapping, 5> kCTypes = {{
    {"", "void", "void"},
    {"Void", "void", std::nullopt},
    {"Int", "int", "int"},
    {"Float", "float", "float"},
    {"CStringNative", "LPCTSTR", "LPCTSTR"},
}};

}  // namespace

TextView MapCType(TextView word, bool asResult) {
  for (const CTypeMapping& mapping : kCTypes) {
    if (mapping.word != word) continue;
    const std::optional<TextView>& type = asResult ? mapping.asResult : mapping.asParameter;
    if (type) return *type;
    break;
  }
  throw FatalError(Join({"Unimplemented type: ", word}));
}

namespace {

// The exported name as a head and a tail, so that it can be joined into a
// longer name in one go.
struct SymbolPieces {
  TextView head;
  TextView tail;
};

SymbolPieces SplitSymbol(TextView fname) {
  if (fname.starts_with("dx")) return {"d", fname.substr(2)};
  return {"", fname};
}

}  // namespace

TextView DllSymbolName(TextView fname, Text& room) {
  const auto [head, tail] = SplitSymbol(fname);
  if (head.empty()) return tail;
  room.clear();
  room.append(head).append(tail);
  return room;
}

TextView PointerTypeName(TextView fname, Text& room) {
  constexpr TextView kPrefix = "LP";
  const auto [head, tail] = SplitSymbol(fname);
  const auto upperCase = [](char code) { return ToUpperCase(code); };
  // Sized once and filled in one pass: this runs three times per record.
  room.resize(kPrefix.size() + head.size() + tail.size());
  auto out = std::copy(kPrefix.begin(), kPrefix.end(), room.begin());
  out = std::transform(head.begin(), head.end(), out, upperCase);
  std::transform(tail.begin(), tail.end(), out, upperCase);
  return room;
}

}  // namespace quillstem
