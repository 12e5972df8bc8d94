// One declared function and its parameters (the list of them:
// decls/function_list.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "decls/library_symbol.h"
#include "decls/type_suffixes.h"
#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

class FunctionList;

// The glue source's own names for a function, made with its record.
class GlueNames {
  // The pointer type, with the declared symbol right after it in the same
  // text: a text and a length, where two texts took 16 bytes a record more.
  PaddedText pointerType_;
  std::uint32_t symbolSize_ = 0;

 public:
  // PointerTypeName(fname), or that name with kClashPrefix in front when it
  // clashes with a name declared before the glue.
  PaddedText pointerType() const { return pointerType_; }
  // The symbol the declarations file gives for the function, when it is one
  // the glue can use and differs from DllSymbolName(fname), as the glue's
  // string literals spell it (LiteralSpelling); empty otherwise.
  PaddedText declaredSymbol() const { return pointerType_.After(symbolSize_); }
  // `text` is the pointer type followed by the declared symbol, its last
  // `symbolSize` codes.
  void Set(PaddedText text, std::uint32_t symbolSize) {
    pointerType_ = text.Prefix(text.size() - symbolSize);
    symbolSize_ = symbolSize;
  }

  // Whether `fname` itself cannot name the glue's pointer variable (it
  // clashes with a name declared before the glue). Then the variable is
  // kNativePrefix + fname, and the Monkey module reaches it by that native
  // name.
  bool hasNativeName = false;

  static constexpr TextView kNativePrefix = "qs_";
  static constexpr TextView kClashPrefix = "QS_";
};

// A parameter as both outputs print it: its text "name:Type", which the
// module writes as it stands; its final name, the text's first `nameSize`
// codes, which the glue declares; and the row of its type word (the text
// after the name's colon), which gives the glue its C type. An empty
// position has an empty text and no type.
struct Parameter {
  PaddedText text;
  std::uint32_t nameSize = 0;
  TypeRow type = TypeRow::kUntyped;

  PaddedText name() const { return text.Prefix(nameSize); }
  // The text after the name's colon; for a parameter with a type.
  PaddedText typeWord() const { return text.From(nameSize + 1); }
  // Whether the glue declares it: it has a colon and so a type word.
  bool declared() const { return type != TypeRow::kUntyped; }

  friend bool operator==(const Parameter& a, TextView b) { return a.text.view() == b; }
  friend bool operator==(const Parameter& a, const Parameter& b) {
    return a.text == b.text && a.nameSize == b.nameSize && a.type == b.type;
  }
};

// No parameter text holds more codes than this: a record keeps a name's
// length in 32 bits (the parser refuses a longer one).
inline constexpr std::size_t kLongestParameterText = 0xFFFFFFFFu;

// The parameter of `text`, decided by the type table: its name is the text
// up to its first colon, its type the row of the word after it; a text
// without a colon has no type. At most kLongestParameterText codes.
inline Parameter MakeParameter(PaddedText text) {
  const std::size_t colon = text.view().find(':');
  if (colon == TextView::npos) return {text, static_cast<std::uint32_t>(text.size()), TypeRow::kUntyped};
  return {text, static_cast<std::uint32_t>(colon), RowOfWord(text.view().substr(colon + 1))};
}

// The texts are views into the arena of the list that holds the record (or
// into padded literals, such as "Void"), so a record costs a few views
// instead of a handful of heap strings; all of them are padded, for the
// writers' block copies.
struct FunctionData {
  // Part of every record's layout, but always empty: as constants they cost
  // a record nothing.
  static constexpr TextView mfunc{};
  static constexpr TextView dllfunc{};
  PaddedText fname;
  PaddedText rtype;
  std::span<const Parameter> mparams;
  GlueNames glue;
  // The row of `rtype`.
  TypeRow resultType = TypeRow::kEmpty;
  // Whether the result and every parameter with a type have a C type
  // (DecideCTypes): the glue prints them, or reports the first that has
  // none when it comes to the record.
  bool hasCTypes = false;

  // Whether the function returns a C string, which the glue hands on to
  // Monkey through a wrapper that makes a String of it.
  bool HasStringResult() const { return resultType == TypeRow::kString; }

  // The name the glue looks the function up by: the declared symbol, or
  // DllSymbolName(fname) where there is none.
  SymbolPieces symbol() const {
    const PaddedText declared = glue.declaredSymbol();
    return declared.empty() ? DllSymbolName(fname) : SymbolPieces{{}, declared};
  }

  // A new, empty record at the end of the list (decls/function_list.h):
  // a list of no record is a file of no function. Inline: every line makes
  // a record.
  static FunctionData& AddFunction(FunctionList& list);
};

}  // namespace quillstem
