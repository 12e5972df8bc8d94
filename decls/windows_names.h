// Function names that cannot name the glue's pointer variable.
#pragma once

#include <cstddef>

#include "decls/function_data.h"
#include "decls/windows_names_table.h"

namespace quillstem {

namespace windows_detail {
// IsWindowsName for a name whose first two codes start some listed name.
bool IsListedName(TextView fname);
}  // namespace windows_detail

// Whether <windows.h>, which a translated Monkey program includes in full
// before the glue source, declares `fname` at file scope (a function, type,
// variable or macro) so that a pointer variable of that name, its lookup or
// a call through it does not compile.
//
// Every record's name is looked up. Its first two codes rule most names out
// in a few instructions, inline, where the call cost 13 instructions a
// declaration more (callgrind); the rest take one hash and, the table being
// at most half full, one or two probes, where a binary search over the table
// would cost some fifteen comparisons a name.
inline bool IsWindowsName(TextView fname) {
  if (fname.empty()) return false;
  const std::size_t pair = static_cast<std::size_t>(static_cast<unsigned char>(fname[0])) << 8 |
                           (fname.size() > 1 ? static_cast<unsigned char>(fname[1]) : 0u);
  if ((kWindowsNamePrefixes[pair >> 5] >> (pair & 31) & 1u) == 0) return false;
  return windows_detail::IsListedName(fname);
}

// For such a name, gives the record its native name (hasNativeName): the
// glue source names its pointer variable "qs_" + fname, and the module's
// function line binds the Monkey name to that. Other records are left as
// they are.
inline void MendWindowsName(FunctionData& record) { record.hasNativeName = IsWindowsName(record.fname); }

}  // namespace quillstem
