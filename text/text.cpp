#include "text/text.h"

#include <algorithm>

#include "text/case_tables.h"

namespace quillstem {

namespace {

constexpr char16_t kLastBlank = 32;

std::ptrdiff_t Length(TextView text) { return static_cast<std::ptrdiff_t>(text.size()); }

bool IsBlank(char16_t code) { return code <= kLastBlank; }

// Every search in the converter looks for one character; std::find does that
// several times faster than the general substring search.
std::size_t Find(TextView text, TextView part, std::size_t from) {
  if (part.size() != 1) return text.find(part, from);
  if (from >= text.size()) return TextView::npos;
  const auto found = std::find(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), part[0]);
  return found == text.end() ? TextView::npos : static_cast<std::size_t>(found - text.begin());
}

// Non-overlapping, as ReplaceAll and SplitAt find them.
std::size_t CountOccurrences(TextView text, TextView part) {
  if (part.size() == 1) return static_cast<std::size_t>(std::count(text.begin(), text.end(), part[0]));
  std::size_t count = 0;
  for (std::size_t found = Find(text, part, 0); found != TextView::npos; found = Find(text, part, found + part.size())) {
    ++count;
  }
  return count;
}

}  // namespace

std::ptrdiff_t FindText(TextView text, TextView part, std::ptrdiff_t start) {
  if (start < 1) start = 1;
  if (start > Length(text)) return 0;
  const std::size_t found = Find(text, part, static_cast<std::size_t>(start - 1));
  return found == TextView::npos ? 0 : static_cast<std::ptrdiff_t>(found) + 1;
}

TextView LeftPart(TextView text, std::ptrdiff_t n) {
  if (n <= 0) return {};
  return text.substr(0, static_cast<std::size_t>(n));
}

TextView MiddlePart(TextView text, std::ptrdiff_t p, std::ptrdiff_t n) {
  if (p > Length(text)) return {};
  if (p < 1) p = 1;
  const auto from = static_cast<std::size_t>(p - 1);
  return n < 0 ? text.substr(from) : text.substr(from, static_cast<std::size_t>(n));
}

TextView TrimBlanks(TextView text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

Text ReplaceAll(TextView text, TextView part, TextView replacement) {
  if (part.empty()) return Text(text);
  // Sized once up front: a line with a million suffixes must not grow its
  // result a few characters at a time.
  const std::size_t count = CountOccurrences(text, part);
  Text result;
  result.reserve(text.size() - count * part.size() + count * replacement.size());
  std::size_t from = 0;
  for (std::size_t found = Find(text, part, 0); found != TextView::npos; found = Find(text, part, from)) {
    result.append(text.substr(from, found - from)).append(replacement);
    from = found + part.size();
  }
  result.append(text.substr(from));
  return result;
}

std::vector<TextView> SplitAt(TextView text, TextView separator) {
  if (separator.empty()) return {text};
  std::vector<TextView> pieces;
  pieces.reserve(CountOccurrences(text, separator) + 1);
  std::size_t from = 0;
  for (std::size_t found = Find(text, separator, 0); found != TextView::npos; found = Find(text, separator, from)) {
    pieces.emplace_back(text.substr(from, found - from));
    from = found + separator.size();
  }
  pieces.emplace_back(text.substr(from));
  return pieces;
}

Text ToLowerCase(Text text) {
  for (char16_t& code : text) {
    if (code >= u'A' && code <= u'Z') {
      code = static_cast<char16_t>(code + 32);
    } else if (code >= 192) {
      code = MapCase(LowerCaseTable(), code);
    }
  }
  return text;
}

Text ToUpperCase(Text text) {
  for (char16_t& code : text) {
    if (code >= u'a' && code <= u'z') {
      code = static_cast<char16_t>(code - 32);
    } else if (code >= 181) {
      code = MapCase(TitleCaseTable(), code);
    }
  }
  return text;
}

Text Join(std::initializer_list<TextView> pieces) {
  std::size_t size = 0;
  for (TextView piece : pieces) size += piece.size();
  Text result;
  result.reserve(size);
  for (TextView piece : pieces) result.append(piece);
  return result;
}

Text FromBytes(std::string_view bytes) {
  Text result(bytes.size(), u'\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    result[i] = static_cast<unsigned char>(bytes[i]);
  }
  return result;
}

std::string ToLowBytes(TextView text) {
  std::string result(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    result[i] = static_cast<char>(text[i] & 0xFF);
  }
  return result;
}

std::string ToUtf8(TextView text) {
  std::string result;
  result.reserve(text.size());
  auto put = [&result](unsigned value) { result.push_back(static_cast<char>(value)); };
  for (char16_t code : text) {
    if (code < 0x80) {
      put(code);
    } else if (code < 0x800) {
      put(0xC0u | (code >> 6u));
      put(0x80u | (code & 0x3Fu));
    } else {
      put(0xE0u | (code >> 12u));
      put(0x80u | ((code >> 6u) & 0x3Fu));
      put(0x80u | (code & 0x3Fu));
    }
  }
  return result;
}

}  // namespace quillstem
