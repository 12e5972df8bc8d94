/*
 * Works out the names the glue source prints for a record. DeclaredSymbol only narrows a view of
 * the line, copying nothing; KeepGlueNames writes the pointer type and the escaped symbol back to
 * back as one arena text. It reads `fname`, which must be set before the call.
 */
#include "decls/symbol_names.h"

#include <algorithm>
#include <cstring>

#include "decls/clashing_names.h"

namespace quillstem {

// Code by code. Apart, so that the compiler's vector code for it leaves the
// plain walk, which calls it for names with codes from 128 on, lean.
[[gnu::noinline]] char* symbol_detail::AppendUpperCase(TextView text, char* out) {
  return std::transform(text.begin(), text.end(), out, [](char code) { return ToUpperCase(code); });
}

TextView DeclaredSymbol(TextView rest) {
  const TextView quoted = TrimLeadingBlanks(rest);
  if (!quoted.starts_with('"')) return {};
  const std::size_t closing = quoted.find('"', 1);
  if (closing == TextView::npos) return {};
  const TextView symbol = TrimBlanks(quoted.substr(1, closing - 1));
  // A blank inside passes, being 32, so "a b" is kept, while a tab inside refuses the whole
  // symbol.
  const bool takenAsItIs = std::none_of(
      symbol.begin(), symbol.end(), [](char code) { return code == '\\' || static_cast<unsigned char>(code) < 32; });
  return takenAsItIs ? symbol : TextView{};
}

std::size_t LiteralEscapes(TextView symbol) {
  std::size_t escapes = 0;
  for (std::size_t at = 1; at < symbol.size(); ++at) escapes += symbol[at] == '?' && symbol[at - 1] == '?';
  return escapes;
}

char* WriteLiteralSpelling(TextView symbol, char* out) {
  for (std::size_t at = 0; at < symbol.size(); ++at) {
    if (at != 0 && symbol[at] == '?' && symbol[at - 1] == '?') *out++ = '\\';
    *out++ = symbol[at];
  }
  return out;
}

void KeepGlueNames(FunctionData& record, TextView declaredSymbol, TextArena& texts) {
  const TextView symbol = SymbolToKeep(record.fname, declaredSymbol);
  const std::size_t symbolSize = symbol.size() + LiteralEscapes(symbol);
  constexpr TextView kClash = GlueNames::kClashPrefix;
  const TextArena::Room room = texts.Reserve(kClash.size() + PointerTypeRoom(record.fname) + symbolSize);
  char* const start = room.begin();
  char* end = WritePointerTypeName(DllSymbolName(record.fname), start);
  if (IsClashingPointerType(TextView(start, static_cast<std::size_t>(end - start)))) {
    // The ranges overlap when the name is longer than the prefix, hence memmove.
    std::memmove(start + kClash.size(), start, static_cast<std::size_t>(end - start));
    std::memcpy(start, kClash.data(), kClash.size());
    end += kClash.size();
  }
  // Written last, since the pointer type's block writes may run past its end and would spoil a
  // symbol already there.
  end = WriteLiteralSpelling(symbol, end);
  record.glue.Set(texts.Commit(room, end), static_cast<std::uint32_t>(symbolSize));
}

}  // namespace quillstem
