// Names that compile in the declarations format but not where the glue
// source puts them, after everything a Monkey build puts before it.
#pragma once

#include <cstddef>

#include "decls/clashing_names_table.h"
#include "text/text.h"

namespace quillstem {

namespace clashing_detail {

// IsIn for a name whose first two codes start some name of `table`.
bool IsListed(const ClashingNameTable& table, TextView name);

// The bit of ClashingNameTable::firstPairs that a name's first two codes set.
constexpr std::size_t FirstPair(TextView name) {
  if (name.empty()) return 0;
  const std::size_t first = static_cast<unsigned char>(name[0]);
  return first << 8 | (name.size() > 1 ? static_cast<unsigned char>(name[1]) : 0u);
}

// Every name of a record is looked up, nearly always in vain: the first two
// codes rule most names out inline; the rest take one hash and, each table
// being at most half full, one or two probes.
inline bool IsIn(const ClashingNameTable& table, TextView name) {
  const std::size_t pair = FirstPair(name);
  if ((table.firstPairs[pair >> 5] >> (pair & 31) & 1u) == 0) return false;
  return IsListed(table, name);
}

}  // namespace clashing_detail

// A function whose name is such cannot have a pointer variable of that name.
inline bool IsClashingFunctionName(TextView fname) { return clashing_detail::IsIn(kClashingFunctionNames, fname); }

// `pointerType` is a pointer type name, "LP" and the upper-cased symbol name.
inline bool IsClashingPointerType(TextView pointerType) {
  return clashing_detail::IsIn(kClashingPointerTypeNames, pointerType.substr(2));
}

inline bool IsClashingParameterName(TextView name) { return clashing_detail::IsIn(kClashingParameterNames, name); }

}  // namespace quillstem
