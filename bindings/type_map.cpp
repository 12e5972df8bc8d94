#include "bindings/type_map.h"

#include <array>
#include <optional>
#include <utility>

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

// The glue source looks up every parameter's type twice (checked, then
// written). Each entry is tried with its length known when compiling, so a
// lookup is a few length tests and one inlined comparison, not five calls
// to memcmp (which made this 8% of a run's instructions).
template <std::size_t... entries>
const CTypeMapping* FindMapping(TextView word, std::index_sequence<entries...>) {
  const CTypeMapping* found = nullptr;
  static_cast<void>(((word.size() == kCTypes[entries].word.size() && word == kCTypes[entries].word &&
                      (found = &kCTypes[entries])) ||
                     ...));
  return found;
}

}  // namespace

TextView MapCType(TextView word, bool asResult) {
  if (const CTypeMapping* const mapping = FindMapping(word, std::make_index_sequence<kCTypes.size()>())) {
    const std::optional<TextView>& type = asResult ? mapping->asResult : mapping->asParameter;
    if (type) return *type;
  }
  throw FatalError(Join({"Unimplemented type: ", word}));
}

}  // namespace quillstem
