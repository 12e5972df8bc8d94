// C types for the glue source, from the type rows the records keep
// (decls/type_suffixes.h). The library names of a function are made with its
// record (decls/symbol_names.h).
#pragma once

#include "decls/function_data.h"
#include "decls/type_suffixes.h"
#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

namespace type_map_detail {
[[noreturn]] void ThrowUnmappedType(TextView word);
}  // namespace type_map_detail

// The C type of a type row, as a result or as a parameter; throws
// FatalError("Unimplemented type: " + word) for a row that has none there:
// a word the table does not hold, or "Void" as a parameter. `word` is the
// type word as the record holds it. The type returned is at most
// kLongestCType bytes long.
//
//   word             result   parameter
//   ""               void     void
//   "Void"           void     -
//   "Int"            int      int
//   "Float"          float    float
//   "CStringNative"  LPCTSTR  LPCTSTR
inline ShortPaddedText CType(TypeRow row, TextView word, bool asResult) {
  const ShortPaddedText type = CTypeOf(row, asResult);
  if (type.size() == 0) type_map_detail::ThrowUnmappedType(word);
  return type;
}

// The same for a type word as a declaration spells it.
inline ShortPaddedText MapCType(TextView word, bool asResult) { return CType(RowOfWord(word), word, asResult); }

// For a record whose `hasCTypes` is false: throws for its result's type
// when that has no C type, or else for the first parameter's that has none.
[[noreturn]] void ThrowFirstUnmappedType(const FunctionData& record);

}  // namespace quillstem
