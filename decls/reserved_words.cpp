#include "decls/reserved_words.h"

#include <algorithm>

namespace quillstem {

namespace {

bool IsSuffix(char16_t code) { return code == u'%' || code == u'#' || code == u'$'; }

// Compares `piece` as if every suffix character were taken out of it.
bool BareNameEquals(TextView piece, TextView word) {
  std::size_t matched = 0;
  for (char16_t code : piece) {
    if (IsSuffix(code)) continue;
    if (matched == word.size() || code != word[matched]) return false;
    ++matched;
  }
  return matched == word.size();
}

std::size_t ReservedMatches(TextView piece) {
  return static_cast<std::size_t>(std::count_if(ReservedWords.begin(), ReservedWords.begin() + ReservedWordCount,
                                                [piece](TextView word) { return BareNameEquals(piece, word); }));
}

}  // namespace

Text EscapeReservedParams(TextView text) {
  const std::ptrdiff_t open = FindText(text, u"(");
  const std::ptrdiff_t close = open == 0 ? 0 : FindText(text, u")", open + 1);
  if (close == 0) return Text(text);
  const TextView inner = MiddlePart(text, open + 1, close - open - 1);
  if (inner.empty()) return Text(text);

  const std::vector<TextView> pieces = SplitAt(TrimBlanks(inner), u",");
  // No piece gets more than two underscores ("method" stands twice).
  Text result;
  result.reserve(static_cast<std::size_t>(close) + 2 * pieces.size());
  result.append(LeftPart(text, open));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    result.append(ReservedMatches(pieces[i]), u'_');
    result.append(pieces[i]).push_back(i + 1 < pieces.size() ? u',' : u')');
  }
  return result;
}

}  // namespace quillstem
