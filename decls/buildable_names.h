// The last step of parsing a declaration: names that would keep the outputs
// from building are made usable.
#pragma once

#include <cstdint>

#include "decls/clashing_names.h"
#include "decls/function_list.h"

namespace quillstem {

// A function declared with an object type after its name
// (`OpenFile.BBFile(...)`) or a "*" in it returns the object's address: the
// name is cut at its first "." and loses every "*", as a parameter's is, and
// a result type that was none becomes an Int. Other records are left as they
// are.
void CutObjectResult(FunctionData& record, FunctionList& list);

// Whether the function's name cannot name the glue's pointer variable: it
// clashes with a name declared before the glue, or starts as the glue's own
// names do. `firstWord` holds its first codes (FirstWordOf, or the word the
// walk read the name with): the general parser and the walk both decide here.
[[gnu::always_inline]] inline bool NeedsNativeName(PaddedText fname, std::uint64_t firstWord) {
  return IsClashingFunctionName(fname, firstWord) || StartsWithGluePrefix(firstWord);
}

// For such a name the record gets its native name (hasNativeName): the glue
// source names the variable "qs_" + fname, and the module's function line
// binds the Monkey name to that. Other records are left as they are.
void MendFunctionName(FunctionData& record);

// Fills `hasCTypes` from the record's rows, once its names are final.
void DecideCTypes(FunctionData& record);

// For a record whose `hasCTypes` is false, the type word the glue reports:
// the result's when that has no C type (a word the table does not hold), or
// else the first parameter's that has none (such a word, or "Void").
PaddedText FirstTypeWithoutCType(const FunctionData& record);

// For a record whose parameters' names have been through rules 1 to 3
// (ApplyNameRules): the function's own name (CutObjectResult), then rule 4
// on the parameters' names (MendRepeatedParameterNames), then the glue's
// name for the function (MendFunctionName). A record that builds as it is
// stays the same.
void MakeNamesBuildable(FunctionData& record, FunctionList& list);

}  // namespace quillstem
