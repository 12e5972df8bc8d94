#include "decls/parser.h"

#include <array>

#include "decls/reserved_words.h"
#include "text/fatal_error.h"

namespace quillstem {

namespace {

struct SuffixRewrite {
  TextView suffix;
  TextView typeWord;
};

// Applied in this order over the whole text, result suffix and parameters alike.
constexpr std::array<SuffixRewrite, 3> kSuffixRewrites = {{
    {u"%", u":Int"},
    {u"#", u":Float"},
    {u"$", u":CStringNative"},
}};

Text RewriteSuffixes(Text text) {
  for (const SuffixRewrite& rewrite : kSuffixRewrites) {
    text = ReplaceAll(text, rewrite.suffix, rewrite.typeWord);
  }
  return text;
}

std::vector<Text> ParseParameters(TextView inner) {
  const std::vector<TextView> pieces = SplitAt(inner, u",");
  std::vector<Text> params;
  params.reserve(pieces.size());
  for (TextView piece : pieces) {
    Text& param = params.emplace_back(TrimBlanks(piece));
    // A parameter without a suffix is an integer.
    if (!param.empty() && FindText(param, u":") == 0) param.append(u":Int");
  }
  return params;
}

void ParseHead(TextView head, FunctionData& record) {
  const std::ptrdiff_t colon = FindText(head, u":");
  if (colon == 0) {
    record.rtype = u"Void";
    record.fname = head;
    return;
  }
  record.rtype = TrimBlanks(MiddlePart(head, colon + 1));
  record.fname = TrimBlanks(LeftPart(head, colon - 1));
}

}  // namespace

void ParseFunctionLine(TextView left, std::optional<FunctionList>& list) {
  FunctionData& record = FunctionData::AddFunction(list);
  const Text s = RewriteSuffixes(EscapeReservedParams(left));

  const std::ptrdiff_t open = FindText(s, u"(");
  const std::ptrdiff_t close = FindText(s, u")");
  if (open == 0 || close == 0 || open > close) {
    throw FatalError(Join({u"Missing brackets in ", s, u"!"}));
  }
  record.mparams = ParseParameters(MiddlePart(s, open + 1, close - open - 1));
  ParseHead(TrimBlanks(LeftPart(s, open - 1)), record);
}

}  // namespace quillstem
