#include "decls/reserved_words.h"

#include <algorithm>
#include <iterator>

namespace quillstem {

// The bare name is made in a block of the words' longest size; a longer one
// equals none.
std::size_t ReservedPartsMatches(TextView first, TextView second) {
  char bare[16];
  std::size_t size = 0;
  for (const TextView part : {first, second}) {
    for (const char code : part) {
      if (IsSuffix(code)) continue;
      if (size == sizeof bare) return 0;
      bare[size++] = code;
    }
  }
  return size == 0 ? 0 : ReservedWordMatches({bare, size});
}

// Sizes and first codes first: string_view's == calls memcmp for every
// word. The codes are compared by char_traits, which the compiler expands
// for each word's known size, not by ==, whose call it may keep.
std::size_t reserved_detail::CountEqualWords(TextView name) {
  return static_cast<std::size_t>(
      std::count_if(ReservedWords.begin(), ReservedWords.begin() + ReservedWordCount, [name](TextView word) {
        return word.size() == name.size() && word.front() == name.front() &&
               std::char_traits<char>::compare(word.data(), name.data(), word.size()) == 0;
      }));
}

TextView EscapeReservedParams(TextView text, EscapeRoom& room) {
  // Positions from 0, as everywhere in the readers.
  const std::size_t open = text.find('(');
  const std::size_t close = open == TextView::npos ? TextView::npos : text.find(')', open + 1);
  if (close == TextView::npos) return text;
  const TextView inner = text.substr(open + 1, close - open - 1);
  if (inner.empty()) return text;
  const TextView params = TrimBlanks(inner);
  // The pieces between commas, each with its own blanks.
  SplitAt(params, ",", room.pieces);

  // Most declarations name nothing reserved and have no blanks just inside
  // their brackets: then the result is the text up to its ")" as it stands.
  const auto matches = [](TextView piece) { return ReservedPieceMatches(piece); };
  const bool anyReserved =
      std::any_of(room.pieces.begin(), room.pieces.end(), [&matches](TextView piece) { return matches(piece) > 0; });
  if (!anyReserved && params.size() == inner.size()) return text.substr(0, close + 1);

  room.text.assign(text.substr(0, open + 1));
  for (std::size_t i = 0; i < room.pieces.size(); ++i) {
    const TextView piece = room.pieces[i];
    room.text.append(matches(piece), '_').append(piece).push_back(i + 1 < room.pieces.size() ? ',' : ')');
  }
  return room.text;
}

}  // namespace quillstem
