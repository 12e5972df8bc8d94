#include "decls/symbol_names.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "decls/clashing_names.h"
#include "decls/type_suffixes.h"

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

namespace {

// A result without a type word and one of "Void" both map to void.
TextView ResultWord(TextView rtype) { return rtype.empty() ? TextView(kNoResultType) : rtype; }

}  // namespace

bool SameTypedef(const FunctionData& a, const FunctionData& b) {
  if (ResultWord(a.rtype) != ResultWord(b.rtype)) return false;
  // The typedef line declares the entries that hold a colon, each as its
  // type and the name before the colon.
  const auto declared = [](TextView param) { return param.find(':') != TextView::npos; };
  auto left = a.mparams.begin();
  auto right = b.mparams.begin();
  for (;; ++left, ++right) {
    left = std::find_if(left, a.mparams.end(), declared);
    right = std::find_if(right, b.mparams.end(), declared);
    if (left == a.mparams.end() || right == b.mparams.end()) return left == a.mparams.end() && right == b.mparams.end();
    if (left->view() != right->view()) return false;
  }
}

namespace {

// The pointer type with "_" and `position` appended until no earlier record
// has it. Each name tried is kept, for the index reads a padded text.
Text UntakenPointerType(TextView taken, std::size_t position, FunctionList& list) {
  Text name(taken);
  do {
    name.push_back('_');
    name.append(std::to_string(position));
  } while (list.FindPointerType(list.Keep({name})).found);
  return name;
}

}  // namespace

void KeepGlueNames(FunctionData& record, TextView declaredSymbol, FunctionList& list) {
  TextArena& texts = list.texts();
  const TextView symbol = SymbolToKeep(record.fname, declaredSymbol);
  const std::size_t symbolSize = symbol.size() + LiteralEscapes(symbol);
  constexpr TextView kClash = GlueNames::kClashPrefix;
  const TextArena::Room room = texts.Reserve(kClash.size() + PointerTypeRoom(record.fname) + symbolSize);
  char* const start = room.begin();
  char* end = WritePointerTypeName(DllSymbolName(record.fname), start);
  if (IsClashingPointerType(TextView(start, static_cast<std::size_t>(end - start)))) {
    std::memmove(start + kClash.size(), start, static_cast<std::size_t>(end - start));
    std::memcpy(start, kClash.data(), kClash.size());
    end += kClash.size();
  }
  const std::size_t position = list.size();
  const PaddedText pointerType = room.Text(start, end);
  PointerTypeIndex::Slot slot = list.FindPointerType(pointerType);
  if (slot.found && !SameTypedef(list[slot.record], record)) {
    // Rare: the names are made apart from the room, which is given up.
    const Text untaken = UntakenPointerType(pointerType, position, list);
    Text names = untaken;
    names.resize(untaken.size() + symbolSize);
    WriteLiteralSpelling(symbol, names.data() + untaken.size());
    record.glue.Set(texts.Keep({names}), static_cast<std::uint32_t>(symbolSize));
    const PaddedText kept = record.glue.pointerType();
    list.AddPointerType(kept, list.FindPointerType(kept), position - 1);
    return;
  }
  end = WriteLiteralSpelling(symbol, end);
  record.glue.Set(texts.Commit(room, end), static_cast<std::uint32_t>(symbolSize));
  if (!slot.found) list.AddPointerType(record.glue.pointerType(), slot, position - 1);
}

}  // namespace quillstem
