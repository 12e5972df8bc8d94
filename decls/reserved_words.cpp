#include "decls/reserved_words.h"

#include <algorithm>
#include <array>

namespace quillstem {

namespace {

using reserved_detail::IsSuffix;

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

// Whether a reserved word starts with the code, by code.
constexpr std::array<bool, 256> kStartsAWord = [] {
  std::array<bool, 256> starts{};
  for (TextView word : ReservedWords) starts[static_cast<unsigned char>(word.front())] = true;
  return starts;
}();

}  // namespace

std::size_t reserved_detail::CountMatches(TextView piece) {
  // Most pieces are told apart from every word by their first letter alone.
  const auto first = std::find_if_not(piece.begin(), piece.end(), IsSuffix);
  if (first == piece.end() || !kStartsAWord[static_cast<unsigned char>(*first)]) return 0;
  const auto bareLength = piece.size() - static_cast<std::size_t>(std::count_if(piece.begin(), piece.end(), IsSuffix));
  const auto matches = [piece, bareLength](TextView word) {
    return word.size() == bareLength && BareNameEquals(piece, word);
  };
  return static_cast<std::size_t>(
      std::count_if(ReservedWords.begin(), ReservedWords.begin() + ReservedWordCount, matches));
}

// Sizes and first codes first: string_view's == calls memcmp for every
// word, some 400 instructions a name.
std::size_t reserved_detail::CountEqualWords(TextView name) {
  return static_cast<std::size_t>(std::count_if(
      ReservedWords.begin(), ReservedWords.begin() + ReservedWordCount,
      [name](TextView word) { return word.size() == name.size() && word.front() == name.front() && word == name; }));
}

TextView EscapeReservedParams(TextView text, EscapeRoom& room) {
  const std::ptrdiff_t open = FindText(text, "(");
  const std::ptrdiff_t close = open == 0 ? 0 : FindText(text, ")", open + 1);
  if (close == 0) return text;
  const TextView inner = MiddlePart(text, open + 1, close - open - 1);
  if (inner.empty()) return text;
  const TextView params = TrimBlanks(inner);
  // The pieces between commas, each with its own blanks.
  SplitAt(params, ",", room.pieces);

  // Most declarations name nothing reserved and have no blanks just inside
  // their brackets: then the result is the text up to its ")" as it stands.
  const bool anyReserved = std::any_of(room.pieces.begin(), room.pieces.end(),
                                       [](TextView piece) { return ReservedWordMatches(piece) > 0; });
  if (!anyReserved && params.size() == inner.size()) return LeftPart(text, close);

  room.text.assign(LeftPart(text, open));
  for (std::size_t i = 0; i < room.pieces.size(); ++i) {
    const TextView piece = room.pieces[i];
    room.text.append(ReservedWordMatches(piece), '_').append(piece).push_back(i + 1 < room.pieces.size() ? ',' : ')');
  }
  return room.text;
}

}  // namespace quillstem
