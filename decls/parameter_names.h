// Parameter names that no generated source could compile, made usable.
#pragma once

#include <cstddef>
#include <cstdint>

#include "decls/clashing_names.h"
#include "decls/function_list.h"
#include "decls/name_keywords.h"

namespace quillstem {

// Rewrites the name (the text before the first colon) of each non-empty
// `mparams` entry of `record`, in order, and only where it cannot be a
// parameter name in Monkey or in C++; the type after it stays:
//  1. the name is cut at its first "." (an object parameter, `e.Entity`) and
//     every "*" is taken out (a pointer or bank, `p*`, stays an integer);
//     a name left empty becomes "p" and the entry's 1-based position;
//  2. a keyword of either language (IsRefusedKeyword) gets one "_" in front;
//  3. a name that does not compile in the glue's typedef line, or changes its
//     meaning (IsClashingParameterName: a macro, mostly, and the glue's string
//     type), or starts with the glue's own prefix (StartsWithGluePrefix),
//     gets kClashingParameterPrefix in front; so does, for a function with a
//     string result, a name that its wrapper cannot pass on
//     (IsClashingArgumentName);
//  4. a name equal to the final name of an earlier entry gets "_" and its
//     position appended, again until it equals none. A name this changed
//     goes through rules 3 (without the prefix test) and 4 again, until
//     neither changes it.
// Positions count every entry, empty ones included. Entries that need none
// of this keep their texts, so a record that builds as it is stays the same.
// Linear in the number of parameters, however many there are.
void MendParameterNames(FunctionData& record, FunctionList& list);

// Rule 4 alone, with rule 3's later rounds, for a record whose names have
// been through rules 1 to 3 already (the plain walk's, where two may be
// equal): what MendParameterNames does to such names.
void MendRepeatedParameterNames(FunctionData& record, FunctionList& list);

inline constexpr TextView kClashingParameterPrefix = "qs_";

// The rules one name at a time, for the full rules above and the plain
// lines' walk alike, so that a rule changed here changes both.
//
// Rule 2: how many "_" a name that rule 1 has cut, and that is not empty,
// takes in front. `firstWord` holds its first codes (FirstWordOf, or the
// word the walk read the name with).
[[gnu::always_inline]] inline std::size_t KeywordUnderscores(TextView name, std::uint64_t firstWord) {
  return IsRefusedKeyword(name, static_cast<unsigned char>(firstWord)) ? 1 : 0;
}

// Rule 3's test for a string result's parameters: its wrapper passes them
// on by name, and a few names cannot be passed on as they are.
[[gnu::always_inline]] inline bool IsTakenByWrapper(TextView name, std::uint64_t firstWord) {
  return IsClashingArgumentName(name, firstWord);
}

// Rule 3 as the later rounds apply it: the name is taken where the glue puts
// it. `firstWord` holds the name's first eight codes and whatever follows
// them (FirstWordOf, for a name with nothing to read after it).
[[gnu::always_inline]] inline bool IsTakenParameterName(TextView name, std::uint64_t firstWord, bool stringResult) {
  return IsClashingParameterName(name, firstWord) || (stringResult && IsTakenByWrapper(name, firstWord));
}

// Rule 3 in the first round: taken, or starting as the glue's own names do.
[[gnu::always_inline]] inline bool NeedsGluePrefix(TextView name, std::uint64_t firstWord, bool stringResult) {
  return StartsWithGluePrefix(firstWord) || IsTakenParameterName(name, firstWord, stringResult);
}

// Rules 2 and 3 as the first round applies them, in their order, to a name
// that rule 1 has cut and that is not empty: the one place that says which
// rules the round has, for the full rules and the walk alike, each of which
// keeps the name in a room of its own:
//   room.Name()           the name so far;
//   room.FirstWord()      its first eight codes and whatever follows them
//                         (FirstWordOf, or what the walk's copy left there);
//   room.PutInFront(text) puts `text` in front of the name.
// Returns whether a rule changed the name.
template <typename Room>
[[gnu::always_inline]] inline bool ApplyFirstRoundRules(Room& room, bool stringResult) {
  bool changed = false;
  if (KeywordUnderscores(room.Name(), room.FirstWord()) != 0) {
    room.PutInFront("_");
    changed = true;
  }
  if (NeedsGluePrefix(room.Name(), room.FirstWord(), stringResult)) {
    room.PutInFront(kClashingParameterPrefix);
    changed = true;
  }
  return changed;
}

// Rule 1 on the `length` codes of a name at `name`, where they lie: cut at the
// first "." and without every "*". Returns the cut name's length, which may be
// 0. A function's name is cut the same way (CutObjectResult). `from` is where
// the first "." or "*" may stand, for a caller that knows no earlier code is
// one: the plain walk, whose first run of name codes ends there.
std::size_t CutPointerAndObject(char* name, std::size_t length, std::size_t from = 0);

}  // namespace quillstem
