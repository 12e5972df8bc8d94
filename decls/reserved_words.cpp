#include "decls/reserved_words.h"

#include <algorithm>

namespace quillstem {

namespace {

bool IsSuffix(char code) { return code == '%' || code == '#' || code == '$'; }

// Compares `piece` as if every suffix character were taken out of it.
bool BareNameEquals(TextView piece, TextView word) {
  std::size_t matched = 0;
  for (char code : piece) {
    if (IsSuffix(code)) continue;
    if (matched == word.size() || code != word[matched]) return false;
    ++matched;
  }
  return matched == word.size();
}

std::size_t ReservedMatches(TextView piece) {
  // Most pieces are told apart from every word by their length alone.
  const auto bareLength = piece.size() - static_cast<std::size_t>(std::count_if(piece.begin(), piece.end(), IsSuffix));
  return static_cast<std::size_t>(
      std::count_if(ReservedWords.begin(), ReservedWords.begin() + ReservedWordCount, [piece, bareLength](TextView word) {
        return word.size() == bareLength && BareNameEquals(piece, word);
      }));
}

}  // namespace

TextView EscapeReservedParams(TextView text, Text& room) {
  const std::ptrdiff_t open = FindText(text, "(");
  const std::ptrdiff_t close = open == 0 ? 0 : FindText(text, ")", open + 1);
  if (close == 0) return text;
  const TextView inner = MiddlePart(text, open + 1, close - open - 1);
  if (inner.empty()) return text;

  room.assign(LeftPart(text, open));
  // The pieces between commas, each with its own blanks; a comma at the end
  // leaves an empty last piece.
  TextView rest = TrimBlanks(inner);
  while (true) {
    const std::ptrdiff_t comma = FindText(rest, ",");
    const TextView piece = comma == 0 ? rest : LeftPart(rest, comma - 1);
    room.append(ReservedMatches(piece), '_').append(piece);
    if (comma == 0) break;
    room.push_back(',');
    rest = MiddlePart(rest, comma + 1);
  }
  room.push_back(')');
  return room;
}

}  // namespace quillstem
