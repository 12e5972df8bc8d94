// The type words of the declarations format, in one table: the suffix that
// stands for each, the word both outputs write, and the C types the glue
// declares for it. Every other place that knows a type word (the walk's and
// the parser's stop codes, the records' type rows, the glue's C types, the
// random tests' suffixes) takes it from here.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

// A type word's row in kTypeWords, and two kinds of word that have none: a
// word the table does not hold (the glue reports it once it comes to write
// it), and no word at all (a parameter text without a colon, which the glue
// leaves out; the parser makes none, but a record may hold one).
enum class TypeRow : std::uint8_t { kInt, kFloat, kString, kVoid, kEmpty, kUnmapped, kUntyped };

struct TypeWord {
  char suffix;                 // the suffix that stands for the word; 0 for none
  PaddedText typed;            // the word after its colon, as a parameter's text holds it
  ShortPaddedText cResult;     // the glue's C type for a result of the word; empty: none
  ShortPaddedText cParameter;  // the same for a parameter
  constexpr PaddedText word() const { return typed.From(1); }
};

namespace type_suffixes_detail {
inline constexpr PaddedLiteral kInt(":Int");
inline constexpr PaddedLiteral kFloat(":Float");
inline constexpr PaddedLiteral kString(":CStringNative");
inline constexpr PaddedLiteral kVoid(":Void");
inline constexpr PaddedLiteral kEmpty(":");
inline constexpr PaddedLiteral kCVoid("void");
inline constexpr PaddedLiteral kCInt("int");
inline constexpr PaddedLiteral kCFloat("float");
inline constexpr PaddedLiteral kCString("LPCTSTR");
}  // namespace type_suffixes_detail

// In the order of TypeRow. "Void" is a result's type only, and no suffix
// gives it or the empty word: a result without a suffix is a Void, and a
// declaration may spell out either word after a colon of its own.
inline constexpr std::array<TypeWord, 5> kTypeWords = [] {
  using namespace type_suffixes_detail;
  return std::array<TypeWord, 5>{{
      {'%', kInt, kCInt.Short(), kCInt.Short()},
      {'#', kFloat, kCFloat.Short(), kCFloat.Short()},
      {'$', kString, kCString.Short(), kCString.Short()},
      {0, kVoid, kCVoid.Short(), {}},
      {0, kEmpty, kCVoid.Short(), kCVoid.Short()},
  }};
}();

static_assert(kTypeWords.size() == static_cast<std::size_t>(TypeRow::kUnmapped), "a row of TypeRow for each row");

constexpr const TypeWord& TypeWordOf(TypeRow row) { return kTypeWords[static_cast<std::size_t>(row)]; }

// The glue's C type of a row, as a result or as a parameter; empty where it
// has none (a word the table does not hold, "Void" as a parameter).
constexpr ShortPaddedText CTypeOf(TypeRow row, bool asResult) {
  if (row >= TypeRow::kUnmapped) return {};
  return asResult ? TypeWordOf(row).cResult : TypeWordOf(row).cParameter;
}

// The longest C type of the table, for the writers' bounds.
inline constexpr std::size_t kLongestCType = [] {
  std::size_t longest = 0;
  for (const TypeWord& row : kTypeWords) longest = std::max({longest, row.cResult.size(), row.cParameter.size()});
  return longest;
}();

namespace type_suffixes_detail {
inline constexpr std::array<TypeRow, 256> kRowOfSuffix = [] {
  std::array<TypeRow, 256> rows{};
  rows.fill(TypeRow::kUnmapped);
  for (std::size_t i = 0; i < kTypeWords.size(); ++i) {
    if (kTypeWords[i].suffix != 0) rows[static_cast<unsigned char>(kTypeWords[i].suffix)] = static_cast<TypeRow>(i);
  }
  return rows;
}();
}  // namespace type_suffixes_detail

// The row the suffix stands for; kUnmapped for a code that is no suffix.
constexpr TypeRow RowOfSuffix(char code) {
  return type_suffixes_detail::kRowOfSuffix[static_cast<unsigned char>(code)];
}
constexpr bool IsSuffix(char code) { return RowOfSuffix(code) != TypeRow::kUnmapped; }

// The row of a type word as the declaration spells it: exactly one of the
// table's words, or kUnmapped.
constexpr TypeRow RowOfWord(TextView word) {
  for (std::size_t i = 0; i < kTypeWords.size(); ++i) {
    if (kTypeWords[i].word() == word) return static_cast<TypeRow>(i);
  }
  return TypeRow::kUnmapped;
}

// The rules that rely on the table's values.
static_assert([] {
  for (const TypeWord& row : kTypeWords) {
    if (row.typed.empty() || row.typed[0] != ':') return false;
    // The walk stops at every code that no name holds: a suffix must be one.
    const char s = row.suffix;
    if ((s >= 'a' && s <= 'z') || (s >= 'A' && s <= 'Z') || (s >= '0' && s <= '9') || s == '_') return false;
    // No word holds a suffix: one pass that replaces each suffix by its word
    // gives what replacing "%", then "#", then "$" gives.
    for (const TypeWord& other : kTypeWords) {
      if (other.suffix != 0 && row.typed.view().find(other.suffix) != TextView::npos) return false;
    }
  }
  return true;
}());

// What a parameter without a suffix is: an integer, with its colon.
inline constexpr PaddedText kIntegerType = TypeWordOf(TypeRow::kInt).typed;
// The result type of a function without a suffix.
inline constexpr PaddedText kNoResultType = TypeWordOf(TypeRow::kVoid).word();
// The result type of a function with the string suffix.
inline constexpr PaddedText kStringResultType = TypeWordOf(TypeRow::kString).word();

}  // namespace quillstem
