// Parameter names that no generated source could compile, made usable.
#pragma once

#include <cstddef>
#include <cstdint>

#include "decls/clashing_names.h"
#include "decls/function_list.h"
#include "decls/name_keywords.h"

namespace quillstem {

// The rules that make a parameter's name one that generated sources can
// compile. Rules 1 to 3 are applied to each name as its reader decides it
// (ApplyNameRules), rule 4 to the record once every name is through them
// (MendRepeatedParameterNames):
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
// Positions count every entry, empty ones included. A name that needs none
// of this keeps its text.

// Rule 4, with rule 3's later rounds, on the non-empty `mparams` entries of
// `record`, in order. Entries that it leaves alone keep their texts, so a
// record whose names all differ stays the same. Linear in the number of
// parameters, however many there are.
void MendRepeatedParameterNames(FunctionData& record, FunctionList& list);

inline constexpr TextView kClashingParameterPrefix = "qs_";

// The rules' tests, one name at a time.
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

// Rule 1 on the `length` codes of a name at `name`, where they lie: cut at the
// first "." and without every "*". Returns the cut name's length, which may be
// 0. A function's name is cut the same way (CutObjectResult). `from` is where
// the first "." or "*" may stand, for a caller that knows no earlier code is
// one: the plain walk, whose first run of name codes ends there.
std::size_t CutPointerAndObject(char* name, std::size_t length, std::size_t from = 0);

// Whether a name holds a "." or a "*", which rule 1 cuts.
bool HasCutCode(PaddedText name);

// A code and a position's digits (positions count from 1): rule 1's name
// for a position whose name the cut left empty ("p3"), and what rule 4 puts
// after a repeated name ("_3").
class PositionText {
 public:
  PositionText(char lead, std::size_t position);
  TextView view() const { return {codes_, size_}; }

 private:
  char codes_[24];
  std::size_t size_;
};

// Rules 1 to 3 on one position's name, in their order, as DecidePosition
// (decls/parameter_position.h) applies them for both readers, the plain
// walk and the general parser, each keeping the name in a room of its own:
//   room.Name()            the name so far;
//   room.FirstWord()       its first eight codes and whatever follows them
//                          (FirstWordOf, or what the walk's copy left there);
//   room.NeedsCut()        whether rule 1 applies: it holds a "." or a "*",
//                          or is empty;
//   room.Cut()             rule 1's cut (CutPointerAndObject), where it lies;
//   room.PutInFront(text)  puts `text` in front of it.
// A reserved word's underscores come first (ReservedUnderscores, decided on
// the position as the line spells it), and no name with them is cut or is a
// keyword. `position` counts from 1.
template <typename Room>
[[gnu::always_inline]] inline void ApplyNameRules(Room& room, std::size_t position, bool stringResult) {
  if (room.NeedsCut()) {
    room.Cut();
    if (room.Name().empty()) room.PutInFront(PositionText('p', position).view());
  }
  if (KeywordUnderscores(room.Name(), room.FirstWord()) != 0) room.PutInFront("_");
  if (NeedsGluePrefix(room.Name(), room.FirstWord(), stringResult)) room.PutInFront(kClashingParameterPrefix);
}

}  // namespace quillstem
