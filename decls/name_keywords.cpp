#include "decls/name_keywords.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "text/byte_search.h"

namespace quillstem {

namespace {

// Lower case, as Monkey's tokenizer compares them.
constexpr TextView kMonkeyKeywords[] = {
    "void",    "strict",   "public",   "private", "protected", "friend",  "property",  "bool",       "int",
    "float",   "string",   "array",    "mod",     "continue",  "exit",    "include",   "import",     "module",
    "extern",  "new",      "self",     "super",   "eachin",    "true",    "false",     "null",       "not",
    "extends", "abstract", "final",    "select",  "case",      "default", "const",     "local",      "global",
    "field",   "method",   "function", "class",   "and",       "or",      "shl",       "shr",        "end",
    "if",      "then",     "else",     "elseif",  "endif",     "while",   "wend",      "repeat",     "until",
    "forever", "for",      "to",       "step",    "next",      "return",  "interface", "implements", "inline",
    "alias",   "try",      "catch",    "throw",
};

// C++20's keywords and alternative tokens, compared exactly.
constexpr TextView kCppKeywords[] = {
    "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
    "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
    "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq",
};

constexpr char AsciiLower(char code) { return code >= 'A' && code <= 'Z' ? static_cast<char>(code + 32) : code; }

// IsRefusedKeyword turns away names longer than kLongestKeyword before any look-up, so a longer
// word in a list would never be found, and its bucket number would run into the next letter's
// buckets.
static_assert(std::ranges::all_of(kMonkeyKeywords, [](TextView w) { return w.size() <= kLongestKeyword; }));
static_assert(std::ranges::all_of(kCppKeywords, [](TextView w) { return w.size() <= kLongestKeyword; }));

// Up to 16 codes as two words, as LoadCodes reads them: a name and a keyword
// are equal when both words are.
struct Codes {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  friend constexpr bool operator==(const Codes&, const Codes&) = default;
};

constexpr Codes CodesOf(TextView text) {
  const std::size_t lowCount = text.size() < 8 ? text.size() : 8;
  return {LoadCodes(text.data(), lowCount), LoadCodes(text.data() + lowCount, text.size() - lowCount)};
}

// "A" to "Z" become "a" to "z", eight codes at once; no other code changes.
// The test is made on the low seven bits of each code, where adding never
// carries into the next, and a code from 128 on is never a letter.
constexpr std::uint64_t AsciiLowerCase(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHigh = kOnes * 0x80;
  const std::uint64_t low = word & ~kHigh;
  const std::uint64_t upper = (low + kOnes * (0x80 - 'A')) & ~(low + kOnes * (0x80 - 'Z' - 1)) & ~word & kHigh;
  return word | upper >> 2;  // 0x20 onto each upper-case letter
}

struct Keyword {
  TextView word;
  bool anyCase;  // a Monkey word; a C++ word compares exactly
  Codes codes;   // the word's, lower case as every word is
};

// A word in both lists, such as class, counts twice: one entry ignores case, the other compares
// exactly.
constexpr std::size_t kKeywordCount = std::size(kMonkeyKeywords) + std::size(kCppKeywords);
constexpr std::size_t kLetters = 26;

// Every word starts with a lower-case letter; a bucket holds the words of one
// first letter and one length, at most eight of them (six letters starting
// with s), so a name that passes the first look-up meets a few candidates
// instead of all 160 words.
constexpr std::size_t BucketOf(char lowerFirst, std::size_t length) {
  // Seventeen buckets per letter, for lengths 0 to 16: class, with c as letter 2 and length 5,
  // falls in 2 * 17 + 5 = 39.
  return static_cast<std::size_t>(lowerFirst - 'a') * (kLongestKeyword + 1) + length;
}
constexpr std::size_t kBucketCount = kLetters * (kLongestKeyword + 1);

struct KeywordBuckets {
  std::array<Keyword, kKeywordCount> words{};
  // One entry more than there are buckets, so that the last bucket has an end too; a bucket
  // without words has two equal bounds.
  std::array<std::uint16_t, kBucketCount + 1> start{};  // words[start[b]] to words[start[b + 1]]
};

constexpr KeywordBuckets kBuckets = [] {
  KeywordBuckets buckets;
  std::size_t n = 0;
  for (TextView word : kMonkeyKeywords) buckets.words[n++] = {word, true, CodesOf(word)};
  for (TextView word : kCppKeywords) buckets.words[n++] = {word, false, CodesOf(word)};
  const auto key = [](const Keyword& k) { return BucketOf(k.word.front(), k.word.size()); };
  std::ranges::sort(buckets.words, {}, key);
  std::size_t at = 0;
  for (std::size_t bucket = 0; bucket <= kBucketCount; ++bucket) {
    while (at < kKeywordCount && key(buckets.words[at]) < bucket) ++at;
    buckets.start[bucket] = static_cast<std::uint16_t>(at);
  }
  return buckets;
}();

// BucketOf subtracts 'a', so a word with any other kind of first code would get a wrong bucket.
static_assert(std::ranges::all_of(kBuckets.words,
                                  [](const Keyword& k) { return k.word.front() >= 'a' && k.word.front() <= 'z'; }));

}  // namespace

// The bits ignore case, so lower-case words set them for every spelling.
constinit const std::array<std::uint64_t, 256> kKeywordFilter = [] {
  // For example, end has the low bits 5 and 4 and length 3: 5 * 512 + 4 * 16 + 3 = 2627, which is
  // bit 3 of filter word 41.
  std::array<std::uint64_t, 256> filter{};
  const auto set = [&filter](TextView word) {
    const std::size_t bit = KeywordFilterBit(word);
    filter[bit >> 6] |= std::uint64_t{1} << (bit & 63u);
  };
  for (TextView word : kMonkeyKeywords) set(word);
  for (TextView word : kCppKeywords) set(word);
  return filter;
}();

constinit const std::array<std::uint32_t, 256> kKeywordLengthsByFirstCode = [] {
  static_assert(kLongestKeyword < 32);
  std::array<std::uint32_t, 256> lengths{};
  const auto set = [&lengths](char first, std::size_t length) {
    lengths[static_cast<unsigned char>(first)] |= std::uint32_t{1} << length;
  };
  // A Monkey word is entered under both cases of its first letter: end sets bit 3 for e and for E.
  // The C++ words below get only their own case, so the first look-up already rules out Unsigned.
  for (TextView word : kMonkeyKeywords) {
    set(word.front(), word.size());
    set(static_cast<char>(word.front() - 'a' + 'A'), word.size());
  }
  for (TextView word : kCppKeywords) set(word.front(), word.size());
  return lengths;
}();

bool IsRefusedKeywordOfLength(TextView name) {
  const char first = AsciiLower(name.front());
  if (first < 'a' || first > 'z') return false;
  const std::size_t bucket = BucketOf(first, name.size());
  // Compared a word at a time: the names that come this far share a
  // keyword's first and last codes and length (count and const, device and
  // delete), and meet several words of their bucket.
  const Codes exact = CodesOf(name);
  const Codes folded{AsciiLowerCase(exact.low), AsciiLowerCase(exact.high)};
  for (std::size_t i = kBuckets.start[bucket]; i < kBuckets.start[bucket + 1]; ++i) {
    const Keyword& keyword = kBuckets.words[i];
    if ((keyword.anyCase ? folded : exact) == keyword.codes) return true;
  }
  return false;
}

}  // namespace quillstem
