#include "decls/reserved_words.h"

#include <algorithm>

namespace quillstem {

namespace {

bool IsSuffix(char16_t code) { return code == u'%' || code == u'#' || code == u'$'; }

std::size_t ReservedMatches(TextView piece) {
  Text bare(piece);
  std::erase_if(bare, IsSuffix);
  return static_cast<std::size_t>(
      std::count(ReservedWords.begin(), ReservedWords.begin() + ReservedWordCount, TextView(bare)));
}

}  // namespace

Text EscapeReservedParams(TextView text) {
  const std::ptrdiff_t open = FindText(text, u"(");
  const std::ptrdiff_t close = open == 0 ? 0 : FindText(text, u")", open + 1);
  if (close == 0) return Text(text);
  const Text inner = MiddlePart(text, open + 1, close - open - 1);
  if (inner.empty()) return Text(text);

  Text result = LeftPart(text, open);
  const std::vector<Text> pieces = SplitAt(TrimBlanks(inner), u",");
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    result.append(ReservedMatches(pieces[i]), u'_');
    result.append(pieces[i]).push_back(i + 1 < pieces.size() ? u',' : u')');
  }
  return result;
}

}  // namespace quillstem
