// One parameter position between a declaration's brackets: what a reader
// finds of it, and the one function that decides it. The plain walk and the
// general parser each read a position their own way and hand it here, so
// that every rule of a parameter is applied in one place.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "decls/parameter_names.h"
#include "decls/reserved_words.h"
#include "decls/type_suffixes.h"
#include "text/padded_text.h"
#include "text/text.h"

namespace quillstem {

// ---- The suffix rewriting ----

// What each code stands for once the suffixes are rewritten, by code: a
// suffix stands for its type word with its colon, and a colon for itself,
// since a rewritten suffix is told by its colon. Empty for every other code.
inline constexpr std::array<PaddedText, 256> kTypeMarkOf = [] {
  std::array<PaddedText, 256> marks{};
  for (const TypeWord& row : kTypeWords) {
    if (row.suffix != 0) marks[static_cast<unsigned char>(row.suffix)] = row.typed;
  }
  marks[':'] = TypeWordOf(TypeRow::kEmpty).typed;
  return marks;
}();
static_assert(TypeWordOf(TypeRow::kEmpty).typed.view() == ":");

constexpr PaddedText TypeMarkOf(char code) { return kTypeMarkOf[static_cast<unsigned char>(code)]; }
// A suffix or a colon: what types a parameter, and what the rewriting replaces.
constexpr bool IsTypeMark(char code) { return !TypeMarkOf(code).empty(); }

// Hands `append` the pieces of `text` with its suffixes rewritten, in order
// (a colon stands for itself). It goes a code at a time: the texts
// rewritten are a few codes long.
template <typename Append>
void ForEachRewrittenPiece(TextView text, Append append) {
  for (std::size_t from = 0, mark = 0;; mark = from) {
    while (mark < text.size() && !IsTypeMark(text[mark])) ++mark;
    append(text.substr(from, mark - from));
    if (mark == text.size()) return;
    append(TypeMarkOf(text[mark]));
    from = mark + 1;
  }
}

// ---- Type words by the code after a name ----

// What the code after a name makes of its type, by code: a suffix's row and
// type word, and for every other code the Int's, which a parameter without
// a suffix has (a function without one is a Void: `resultRow`). The type
// word's block is in the entry, so that the walk copies it without fetching
// its address first.
struct alignas(32) MarkType {
  char typed[ShortPaddedText::kLongest];  // the type word with its colon, and zero bytes
  std::uint8_t size;
  TypeRow row;
  // The row of a function's result where the code is its head's mark and
  // nothing but blanks follows: the suffix's, and Void for a code that is no
  // suffix (a head without a mark).
  TypeRow resultRow;
  bool isSuffix;
  char code;  // the code of the entry

  TextView Typed() const { return {typed, size}; }
};

inline constexpr std::array<MarkType, 256> kMarkTypes = [] {
  std::array<MarkType, 256> types{};
  for (std::size_t code = 0; code < types.size(); ++code) {
    const TypeRow suffixRow = RowOfSuffix(static_cast<char>(code));
    const bool isSuffix = suffixRow != TypeRow::kUnmapped;
    const TypeRow row = isSuffix ? suffixRow : TypeRow::kInt;
    const TextView typed = TypeWordOf(row).typed.view();
    types[code] = {{},       static_cast<std::uint8_t>(typed.size()),
                   row,      isSuffix ? row : TypeRow::kVoid,
                   isSuffix, static_cast<char>(code)};
    std::ranges::copy(typed, types[code].typed);
  }
  return types;
}();
static_assert(std::ranges::all_of(kTypeWords,
                                  [](const TypeWord& row) { return row.typed.size() <= ShortPaddedText::kLongest; }));

constexpr const MarkType& TypeOfMark(char code) { return kMarkTypes[static_cast<unsigned char>(code)]; }
// A position without a mark: an entry that is no suffix, which gives the
// Int's type.
inline constexpr const MarkType* kNoMark = &kMarkTypes[0];
// A colon as a mark, told by its place: an entry of its own, not the
// table's, whose entry for ":" is as every code's that is no suffix. So a
// reader that looks the code after a name up in the table, as the walk
// does, never takes a colon for a mark. A colon alone after a head gives the
// empty word.
inline constexpr MarkType kColonType = {{}, 0, TypeRow::kEmpty, TypeRow::kEmpty, false, ':'};
inline constexpr const MarkType* kColonMark = &kColonType;

// ---- The head ----

// What a reader finds of a declaration's head, before anything is decided:
// views into the line.
struct HeadSpans {
  // Before the head's first suffix or colon, or its "(": the function's name
  // and whatever blanks stand around it.
  TextView name;
  // That suffix's entry (TypeOfMark), or kColonMark; where there is none,
  // any other entry of the table.
  const MarkType* mark = kNoMark;
  // What stands after the mark, up to the "(".
  TextView rest;
};

// The result type's row where the mark alone gives it, nothing but blanks
// standing after it: a suffix's row, the empty word's after a colon alone,
// and Void without a mark (where a parameter's is the Int).
constexpr TypeRow ResultRowOfMark(const MarkType* mark) { return mark->resultRow; }
static_assert(TypeWordOf(TypeRow::kEmpty).word().empty());

// ---- A position ----

// What a reader finds of one position between the brackets, before anything
// is decided: views into the line. The piece between the position's commas
// (the list's own blanks at its ends trimmed first) is blanks, the name, its
// first suffix or colon and what follows, blanks.
struct PositionSpans {
  // The name as the line spells it, "." and "*" and all: from the piece's
  // first code that is no blank up to its first suffix or colon, or, where
  // it has none, to its last code that is no blank.
  TextView name;
  // That first suffix's entry (TypeOfMark), or kColonMark. Where there is
  // none, any other entry of the table (kNoMark, or that of the code after
  // the name): each of those gives the Int's type.
  const MarkType* mark = kNoMark;
  // What stands after the mark, up to the piece's last code that is no
  // blank: nearly always nothing; a type word after a colon; rarely more
  // suffixes, which are rewritten where they stand.
  TextView rest;
  // Whether blanks stand in the piece before the name or after the rest.
  bool blankBeside = false;

  bool HasMark() const { return mark->isSuffix || mark == kColonMark; }
  // A position with neither a name nor a mark: it has no parameter.
  bool empty() const { return name.empty() && !HasMark(); }
};

// Whether the mark alone gives the position's type: a suffix that ends the
// piece, or no mark at all. A reader that reads no other position (the walk)
// says so by `Room::kSuffixesAlone`, which spares it the tests for the rest
// (debug builds check that it holds).
template <bool suffixesAlone>
[[gnu::always_inline]] inline bool TypedByMarkAlone(const PositionSpans& spans) {
  assert(!suffixesAlone || (spans.rest.empty() && spans.mark != kColonMark));
  return suffixesAlone || (spans.rest.empty() && spans.mark != kColonMark);
}

// The reserved words' underscores of a position. They are compared with the
// piece without its suffixes, blanks and all: no word holds a blank or a
// colon, and where nothing follows the mark what is left is the name.
template <bool suffixesAlone>
[[gnu::always_inline]] inline std::size_t ReservedUnderscores(const PositionSpans& spans) {
  if (spans.blankBeside) return 0;
  if (TypedByMarkAlone<suffixesAlone>(spans)) [[likely]]
    return spans.name.empty() ? 0 : ReservedWordMatches(spans.name);
  if (spans.mark == kColonMark) return 0;
  return ReservedPartsMatches(spans.name, spans.rest);
}

// What DecidePosition gives a reader for its record: the final name's length
// and the type's row.
struct DecidedPosition {
  std::size_t nameSize;
  TypeRow type;
};

// Every rule of one position that is not empty, in their order: the reserved
// words' underscores, the name rules (ApplyNameRules), then the type after
// the name: the mark's where it alone gives it (TypedByMarkAlone), and
// otherwise the rest rewritten behind the mark's word, whose row is that of
// the word after the colon. `room` holds the position's name as the reader
// copied it (spans.name); it does what ApplyNameRules asks of it, and:
//   room.PutType(type)    puts a MarkType's type word after the name;
// and where it reads more than suffixes (!Room::kSuffixesAlone):
//   room.Append(text)     puts `text` after what it holds;
//   room.TypeWord()       what follows the name's colon.
template <typename Room>
[[gnu::always_inline]] inline DecidedPosition DecidePosition(const PositionSpans& spans, Room& room,
                                                             std::size_t position, bool stringResult) {
  constexpr bool suffixesAlone = Room::kSuffixesAlone;
  static constexpr TextView kUnderscores = "__";
  static_assert(std::ranges::all_of(ReservedWords,
                                    [](TextView word) {
                                      return std::ranges::count(ReservedWords, word) <=
                                             static_cast<std::ptrdiff_t>(kUnderscores.size());
                                    }),
                "a word listed more often than the underscores it may take");
  if (const std::size_t underscores = ReservedUnderscores<suffixesAlone>(spans); underscores != 0) {
    room.PutInFront(kUnderscores.substr(0, underscores));
  }
  ApplyNameRules(room, position, stringResult);
  const std::size_t nameSize = room.Name().size();
  if constexpr (!suffixesAlone) {
    if (!TypedByMarkAlone<suffixesAlone>(spans)) [[unlikely]] {
      room.Append(TypeMarkOf(spans.mark->code));
      ForEachRewrittenPiece(spans.rest, [&room](TextView piece) { room.Append(piece); });
      return {nameSize, RowOfWord(room.TypeWord())};
    }
  }
  room.PutType(*spans.mark);
  return {nameSize, spans.mark->row};
}

}  // namespace quillstem
