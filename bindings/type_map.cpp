#include "bindings/type_map.h"

#include <array>
#include <optional>

#include "text/fatal_error.h"

namespace quillstem {

namespace {

struct CTypeMapping {
  TextView word;
  std::optional<TextView> asResult;
  std::optional<TextView> asParameter;
};

constexpr std::array<CTypeMapping, 5> kCTypes = {{
    {u"", u"void", u"void"},
    {u"Void", u"void", std::nullopt},
    {u"Int", u"int", u"int"},
    {u"Float", u"float", u"float"},
    {u"CStringNative", u"LPCTSTR", u"LPCTSTR"},
}};

}  // namespace

TextView MapCType(TextView word, bool asResult) {
  for (const CTypeMapping& mapping : kCTypes) {
    if (mapping.word != word) continue;
    const std::optional<TextView>& type = asResult ? mapping.asResult : mapping.asParameter;
    if (type) return *type;
    break;
  }
  throw FatalError(Join({u"Unimplemented type: ", word}));
}

namespace {

// The exported name as a head and a tail, so that it can be joined into a
// longer name in one go.
struct SymbolPieces {
  TextView head;
  TextView tail;
};

SymbolPieces SplitSymbol(TextView fname) {
  if (fname.starts_with(u"dx")) return {u"d", fname.substr(2)};
  return {u"", fname};
}

}  // namespace

Text DllSymbolName(TextView fname) {
  const auto [head, tail] = SplitSymbol(fname);
  return Join({head, tail});
}

Text PointerTypeName(TextView fname) {
  const auto [head, tail] = SplitSymbol(fname);
  return ToUpperCase(Join({u"LP", head, tail}));
}

}  // namespace quillstem
