// Names that compile in the declarations format but not where the glue
// source puts them, after everything a Monkey build puts before it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "decls/clashing_names_table.h"
#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

namespace clashing_detail {

// IsIn for a name that passed the filters, of HashCodes `hash`.
bool IsListed(const ClashingNameTable& table, TextView name, std::uint64_t hash);

// The byte of ClashingNameTable::firstPairs that a name's first two codes
// set: the first code, and the second above it (any, for a name of one code).
constexpr std::size_t FirstPair(TextView name) {
  if (name.empty()) return 0;
  const std::size_t second = name.size() > 1 ? static_cast<unsigned char>(name[1]) : 0u;
  return static_cast<unsigned char>(name[0]) | second << 8;
}

// FirstPair of a name that is not empty, from the word that holds its first
// eight codes and whatever follows them, as memory has them: for a name read
// a word at a time, the pair is there already.
constexpr std::size_t FirstPairOf(std::uint64_t firstWord) { return static_cast<std::size_t>(firstWord & 0xFFFFu); }

// The bit of ClashingNameTable::lastCodes for a name that is not empty.
constexpr std::size_t LastCodeAndLength(TextView name) {
  return static_cast<std::size_t>(static_cast<unsigned char>(name.back())) << 5 |
         std::min<std::size_t>(name.size(), 31);
}

// Whether both of the bits of a name of HashEnds `hash` are set in the
// table's filter.
inline bool PassesFilter(const ClashingNameTable& table, std::uint64_t hash) {
  const std::size_t mask = table.filter.size() * 64 - 1;
  const auto isSet = [&table](std::size_t bit) { return (table.filter[bit >> 6] >> (bit & 63) & 1u) != 0; };
  return isSet(static_cast<std::size_t>(hash) & mask) && isSet(static_cast<std::size_t>(hash >> 32) & mask);
}

// Every name of a record is looked up, nearly always in vain: the first two
// codes rule most names out inline, and the last code and the length most of
// the rest, which share their first codes with a listed name (name and
// namespace, scale and scr1); the filter, by the name's HashEnds, nearly
// all that are left. What passes takes the full HashCodes and, each table
// being at most half full, one or two probes. A padded name (the walk's) is
// hashed a whole word at a time.
template <typename Name>
[[gnu::always_inline]] inline bool IsIn(const ClashingNameTable& table, Name name, std::size_t pair) {
  if (table.firstPairs[pair] == 0) return false;
  if (name.empty()) return IsListed(table, name, HashCodes(name));
  const std::size_t last = LastCodeAndLength(name);
  if ((table.lastCodes[last >> 5] >> (last & 31) & 1u) == 0) return false;
  return PassesFilter(table, HashEnds(name)) && IsListed(table, name, HashCodes(name));
}

}  // namespace clashing_detail

// A name's first eight codes, or all of them with zero bytes after, as the
// word that a name read a word at a time starts with: for the tests below
// that take such a word, on a name with nothing to read after it.
constexpr std::uint64_t FirstWordOf(TextView name) {
  return LoadCodes(name.data(), std::min<std::size_t>(name.size(), 8));
}

// The glue's own names (its string helper qs_String, the wrappers
// qs_String_F, the renamed variables qs_F) all start so. A function or
// parameter whose name starts so could hide or redeclare one of them, so such
// a name is given this prefix once more, as a clashing one is.
inline constexpr TextView kGluePrefix = "qs_";

// A name's first three codes are the low three bytes of `firstWord`
// (FirstWordOf, or the word the walk read it with): a shorter name is
// followed there by a code that ends it, never by a "_".
constexpr bool StartsWithGluePrefix(std::uint64_t firstWord) {
  return (firstWord & 0xFFFFFFu) == (std::uint64_t{'q'} | std::uint64_t{'s'} << 8 | std::uint64_t{'_'} << 16);
}

// The glue's C type for strings: a parameter of that name would make it name
// the parameter for the rest of the typedef line, and every later string
// parameter would lose its type.
inline constexpr TextView kCStringTypeName = "LPCTSTR";

// A function whose name is such cannot have a pointer variable of that name.
inline bool IsClashingFunctionName(TextView fname) {
  return clashing_detail::IsIn(kClashingFunctionNames, fname, clashing_detail::FirstPair(fname));
}

// `pointerType` is a pointer type name, "LP" and the upper-cased symbol name.
inline bool IsClashingPointerType(TextView pointerType) {
  const TextView name = pointerType.substr(2);
  return clashing_detail::IsIn(kClashingPointerTypeNames, name, clashing_detail::FirstPair(name));
}

// The same given the word of the name's first eight codes as well
// (FirstWordOf, whose pair is FirstPair's for every name, the empty one
// included). The plain walk looks up every name of every line and has that
// word at hand.
[[gnu::always_inline]] inline bool IsClashingFunctionName(PaddedText fname, std::uint64_t firstWord) {
  return clashing_detail::IsIn(kClashingFunctionNames, fname, clashing_detail::FirstPairOf(firstWord));
}

// A parameter name that does not compile in the typedef line, or makes it
// mean something else (the glue's own string type among them).
[[gnu::always_inline]] inline bool IsClashingParameterName(TextView name, std::uint64_t firstWord) {
  constexpr std::uint64_t kSevenCodes = 0x00FFFFFFFFFFFFFFu;
  constexpr std::uint64_t kCStringTypeWord = [] {
    std::uint64_t word = 0;
    for (std::size_t i = kCStringTypeName.size(); i-- > 0;)
      word = word << 8 | static_cast<unsigned char>(kCStringTypeName[i]);
    return word;
  }();
  static_assert(kCStringTypeName.size() == 7);
  return clashing_detail::IsIn(kClashingParameterNames, name, clashing_detail::FirstPairOf(firstWord)) ||
         (name.size() == 7 && (firstWord & kSevenCodes) == kCStringTypeWord);
}
inline bool IsClashingParameterName(TextView name) { return IsClashingParameterName(name, FirstWordOf(name)); }

// A parameter name that a string result's wrapper cannot pass on as it is,
// though the typedef line takes it.
[[gnu::always_inline]] inline bool IsClashingArgumentName(TextView name, std::uint64_t firstWord) {
  return clashing_detail::IsIn(kClashingArgumentNames, name, clashing_detail::FirstPairOf(firstWord));
}
inline bool IsClashingArgumentName(TextView name) { return IsClashingArgumentName(name, FirstWordOf(name)); }

// `typeFirstWord` holds the first eight codes after the pointer type's "LP".
[[gnu::always_inline]] inline bool IsClashingPointerType(PaddedText pointerType, std::uint64_t typeFirstWord) {
  const PaddedText name = pointerType.substr(2);
  return clashing_detail::IsIn(kClashingPointerTypeNames, name, clashing_detail::FirstPairOf(typeFirstWord));
}

}  // namespace quillstem
