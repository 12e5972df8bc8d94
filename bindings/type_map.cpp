#include "bindings/type_map.h"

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

}  // namespace quillstem
