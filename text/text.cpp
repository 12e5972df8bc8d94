#include "text/text.h"

#include "text/case_tables.h"

namespace quillstem {

namespace {

constexpr char16_t kLastBlank = 32;

std::ptrdiff_t Length(TextView text) { return static_cast<std::ptrdiff_t>(text.size()); }

bool IsBlank(char16_t code) { return code <= kLastBlank; }

}  // namespace

std::ptrdiff_t FindText(TextView text, TextView part, std::ptrdiff_t start) {
  if (start < 1) start = 1;
  if (start > Length(text)) return 0;
  const std::size_t found = text.find(part, static_cast<std::size_t>(start - 1));
  return found == TextView::npos ? 0 : static_cast<std::ptrdiff_t>(found) + 1;
}

Text LeftPart(TextView text, std::ptrdiff_t n) {
  if (n <= 0) return {};
  return Text(text.substr(0, static_cast<std::size_t>(n)));
}

Text MiddlePart(TextView text, std::ptrdiff_t p, std::ptrdiff_t n) {
  if (p > Length(text)) return {};
  if (p < 1) p = 1;
  const auto from = static_cast<std::size_t>(p - 1);
  return Text(n < 0 ? text.substr(from) : text.substr(from, static_cast<std::size_t>(n)));
}

Text TrimBlanks(TextView text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return Text(text.substr(first, last - first));
}

Text ReplaceAll(TextView text, TextView part, TextView replacement) {
  if (part.empty()) return Text(text);
  Text result;
  result.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t found = text.find(part); found != TextView::npos;
       found = text.find(part, from)) {
    result.append(text.substr(from, found - from)).append(replacement);
    from = found + part.size();
  }
  result.append(text.substr(from));
  return result;
}

std::vector<Text> SplitAt(TextView text, TextView separator) {
  std::vector<Text> pieces;
  std::size_t from = 0;
  for (std::size_t found = text.find(separator); found != TextView::npos;
       found = text.find(separator, from)) {
    pieces.emplace_back(text.substr(from, found - from));
    from = found + separator.size();
  }
  pieces.emplace_back(text.substr(from));
  return pieces;
}

Text ToLowerCase(TextView text) {
  Text result(text);
  for (char16_t& code : result) {
    if (code >= u'A' && code <= u'Z') {
      code = static_cast<char16_t>(code + 32);
    } else if (code >= 192) {
      code = MapCase(LowerCaseTable(), code);
    }
  }
  return result;
}

Text ToUpperCase(TextView text) {
  Text result(text);
  for (char16_t& code : result) {
    if (code >= u'a' && code <= u'z') {
      code = static_cast<char16_t>(code - 32);
    } else if (code >= 181) {
      code = MapCase(TitleCaseTable(), code);
    }
  }
  return result;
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
