#include "decls/parser.h"

#include <algorithm>
#include <array>

#include "decls/buildable_names.h"
#include "decls/reserved_words.h"
#include "base/fatal_error.h"

namespace quillstem {

namespace {

struct SuffixRewrite {
  char suffix;
  TextView typeWord;
};

constexpr std::array<SuffixRewrite, 3> kSuffixRewrites = {{
    {'%', ":Int"},
    {'#', ":Float"},
    {'$', ":CStringNative"},
}};

// The declarations format replaces every "%", then every "#", then every
// "$". No type word holds a suffix character, so one pass that replaces each
// suffix character by its word gives the same text.
constexpr bool NoTypeWordHoldsASuffix() {
  for (const SuffixRewrite& word : kSuffixRewrites) {
    for (const SuffixRewrite& suffix : kSuffixRewrites) {
      if (word.typeWord.find(suffix.suffix) != TextView::npos) return false;
    }
  }
  return true;
}
static_assert(NoTypeWordHoldsASuffix());

// The type word each code is rewritten to, indexed by code; empty for a code
// that stays as it is.
constexpr std::array<TextView, 256> kTypeWordOf = [] {
  std::array<TextView, 256> typeWords{};
  for (const SuffixRewrite& rewrite : kSuffixRewrites) {
    typeWords[static_cast<unsigned char>(rewrite.suffix)] = rewrite.typeWord;
  }
  return typeWords;
}();

TextView TypeWordOf(char code) { return kTypeWordOf[static_cast<unsigned char>(code)]; }

void RewriteSuffixes(TextView text, Text& rewritten) {
  rewritten.clear();
  auto from = text.begin();
  while (true) {
    const auto suffix = std::find_if(from, text.end(), [](char code) { return !TypeWordOf(code).empty(); });
    rewritten.append(from, suffix);
    if (suffix == text.end()) return;
    rewritten.append(TypeWordOf(*suffix));
    from = suffix + 1;
  }
}

void ParseHead(TextView head, FunctionData& record) {
  const std::ptrdiff_t colon = FindText(head, ":");
  if (colon == 0) {
    record.rtype = "Void";
    record.fname = head;
    return;
  }
  record.rtype = TrimBlanks(MiddlePart(head, colon + 1));
  record.fname = TrimBlanks(LeftPart(head, colon - 1));
}

}  // namespace

std::span<const TextView> FunctionLineParser::ParseParameters(TextView inner, FunctionList& list) {
  SplitAt(inner, ",", pieces_);
  const std::span<TextView> params = list.KeepViews(pieces_.size());
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const TextView param = TrimBlanks(pieces_[i]);
    // A parameter without a suffix is an integer.
    const bool untyped = !param.empty() && FindText(param, ":") == 0;
    params[i] = untyped ? list.Keep({param, ":Int"}) : param;
  }
  return params;
}

void FunctionLineParser::ParseFunctionLine(TextView left, std::optional<FunctionList>& list) {
  FunctionData& record = FunctionData::AddFunction(list);
  RewriteSuffixes(EscapeReservedParams(left, escaped_), rewritten_);

  const std::ptrdiff_t open = FindText(rewritten_, "(");
  const std::ptrdiff_t close = FindText(rewritten_, ")");
  if (open == 0 || close == 0 || open > close) {
    throw FatalError(Join({"Missing brackets in ", rewritten_, "!"}));
  }
  // The fields are views into one kept copy of the text before the ")";
  // nothing after it is ever used.
  const TextView s = list->Keep({LeftPart(rewritten_, close - 1)});
  record.mparams = ParseParameters(MiddlePart(s, open + 1, close - open - 1), *list);
  ParseHead(TrimBlanks(LeftPart(s, open - 1)), record);
  MakeNamesBuildable(record, *list);
}

}  // namespace quillstem
