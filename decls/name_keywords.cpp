#include "decls/name_keywords.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quillstem {

namespace {

// Lower case, as Monkey's tokenizer compares them.
constexpr TextView kMonkeyKeywords[] = {
    "void",     "strict",   "public", "private",  "protected", "friend", "property", "bool",       "int",
    "float",    "string",   "array",  "mod",      "continue",  "exit",   "include",  "import",     "module",
    "extern",   "new",      "self",   "super",    "eachin",    "true",   "false",    "null",       "not",
    "extends",  "abstract", "final",  "select",   "case",      "default", "const",   "local",      "global",
    "field",    "method",   "function", "class",  "and",       "or",     "shl",      "shr",        "end",
    "if",       "then",     "else",   "elseif",   "endif",     "while",  "wend",     "repeat",     "until",
    "forever",  "for",      "to",     "step",     "next",      "return", "interface", "implements", "inline",
    "alias",    "try",      "catch",  "throw",
};

// C++20's keywords and alternative tokens, compared exactly.
constexpr TextView kCppKeywords[] = {
    "alignas",   "alignof",      "and",          "and_eq",      "asm",          "auto",       "bitand",
    "bitor",     "bool",         "break",        "case",        "catch",        "char",       "char8_t",
    "char16_t",  "char32_t",     "class",        "compl",       "concept",      "const",      "consteval",
    "constexpr", "constinit",    "const_cast",   "continue",    "co_await",     "co_return",  "co_yield",
    "decltype",  "default",      "delete",       "do",          "double",       "dynamic_cast", "else",
    "enum",      "explicit",     "export",       "extern",      "false",        "float",      "for",
    "friend",    "goto",         "if",           "inline",      "int",          "long",       "mutable",
    "namespace", "new",          "noexcept",     "not",         "not_eq",       "nullptr",    "operator",
    "or",        "or_eq",        "private",      "protected",   "public",       "register",   "reinterpret_cast",
    "requires",  "return",       "short",        "signed",      "sizeof",       "static",     "static_assert",
    "static_cast", "struct",     "switch",       "template",    "this",         "thread_local", "throw",
    "true",      "try",          "typedef",      "typeid",      "typename",     "union",      "unsigned",
    "using",     "virtual",      "void",         "volatile",    "wchar_t",      "while",      "xor",
    "xor_eq",
};

constexpr std::size_t kLongestKeyword = 16;  // reinterpret_cast

constexpr char AsciiLower(char code) { return code >= 'A' && code <= 'Z' ? static_cast<char>(code + 32) : code; }
constexpr char AsciiUpper(char code) { return code >= 'a' && code <= 'z' ? static_cast<char>(code - 32) : code; }
constexpr std::size_t Index(char code) { return static_cast<unsigned char>(code); }

// Per first code, the lengths (as bits) of the keywords that can start with
// it. Nearly every ordinary name is told apart by this one look-up: parameter
// names are checked for every parameter of every line, and on the benchmark's
// usual declarations the check then costs about five instructions a name.
constexpr std::array<std::uint32_t, 256> kKeywordLengths = [] {
  std::array<std::uint32_t, 256> lengths{};
  for (TextView word : kMonkeyKeywords) {
    lengths[Index(word.front())] |= 1u << word.size();
    lengths[Index(AsciiUpper(word.front()))] |= 1u << word.size();
  }
  for (TextView word : kCppKeywords) lengths[Index(word.front())] |= 1u << word.size();
  return lengths;
}();

static_assert(std::ranges::all_of(kMonkeyKeywords, [](TextView w) { return w.size() <= kLongestKeyword; }));
static_assert(std::ranges::all_of(kCppKeywords, [](TextView w) { return w.size() <= kLongestKeyword; }));

bool EqualsIgnoringAsciiCase(TextView name, TextView lowerWord) {
  if (name.size() != lowerWord.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (AsciiLower(name[i]) != lowerWord[i]) return false;
  }
  return true;
}

}  // namespace

bool IsRefusedKeyword(TextView name) {
  if (name.empty() || name.size() > kLongestKeyword || (kKeywordLengths[Index(name.front())] >> name.size() & 1u) == 0) {
    return false;
  }
  return std::ranges::find(kCppKeywords, name) != std::end(kCppKeywords) ||
         std::ranges::any_of(kMonkeyKeywords, [name](TextView word) { return EqualsIgnoringAsciiCase(name, word); });
}

}  // namespace quillstem
