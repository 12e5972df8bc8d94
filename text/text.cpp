/*
 * Finds, cuts, splits, joins and re-encodes texts. Positions and counts arrive signed, are clamped
 * or answered early when out of range, and only then become unsigned offsets for the string_view
 * calls, so odd arguments give an empty view or 0 rather than an exception. Nothing is remembered
 * between calls.
 */
#include "text/text.h"

#include "text/byte_search.h"
#include "text/case_tables.h"

namespace quillstem {

namespace {

// Bytes are signed here; the code of a character is not.
unsigned Code(char character) { return static_cast<unsigned char>(character); }

// Signed, so that comparing it with a zero or negative position does not turn that position into a
// huge unsigned number.
std::ptrdiff_t Length(TextView text) { return static_cast<std::ptrdiff_t>(text.size()); }

}  // namespace

std::ptrdiff_t FindText(TextView text, TextView part, std::ptrdiff_t start) {
  if (start < 1) start = 1;
  // Also catches an empty text, so the searches below start inside the text.
  if (start > Length(text)) return 0;
  const auto from = static_cast<std::size_t>(start - 1);
  // Every search in the converter looks for one character; that one goes
  // through our own word-at-a-time search rather than the C runtime's memchr
  // (see byte_search.h): natively the two are level, and under Wine,
  // msvcrt's goes byte by byte.
  if (part.size() != 1) {
    const std::size_t found = text.find(part, from);
    return found == TextView::npos ? 0 : static_cast<std::ptrdiff_t>(found) + 1;
  }
  // FindByte counts from `from` and gives the searched length when the byte is absent, which makes
  // `found` the text's size. In "a(b(c" from position 3, 2 + 1 = 3 is returned as 4.
  const std::size_t found = from + FindByte(text.data() + from, text.size() - from, part[0]);
  return found == text.size() ? 0 : static_cast<std::ptrdiff_t>(found) + 1;
}

TextView LeftPart(TextView text, std::ptrdiff_t n) {
  if (n <= 0) return {};
  return text.substr(0, static_cast<std::size_t>(n));
}

TextView MiddlePart(TextView text, std::ptrdiff_t p, std::ptrdiff_t n) {
  if (p > Length(text)) return {};
  // A start before the text moves to 1 without shortening `n`: p = -1, n = 2 on "abcd" gives "ab".
  if (p < 1) p = 1;
  const auto from = static_cast<std::size_t>(p - 1);
  return n < 0 ? text.substr(from) : text.substr(from, static_cast<std::size_t>(n));
}

TextView TrimBlanks(TextView text) { return TrimTrailingBlanks(TrimLeadingBlanks(text)); }

TextView TrimLeadingBlanks(TextView text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

TextView TrimTrailingBlanks(TextView text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

void SplitAt(TextView text, TextView separator, std::vector<TextView>& pieces) {
  pieces.clear();
  // find would match an empty separator at every offset without moving on.
  if (separator.empty()) {
    pieces.push_back(text);
    return;
  }
  if (separator.size() == 1) {
    // The one separator in use is ",", one character.
    for (std::size_t from = 0;;) {
      // After a trailing separator `from` equals the size, so the search covers no bytes and the
      // last piece is empty: "a," gives "a" and "".
      const std::size_t found = from + FindByte(text.data() + from, text.size() - from, separator[0]);
      pieces.push_back(text.substr(from, found - from));
      if (found == text.size()) return;
      from = found + 1;
    }
  }
  std::size_t from = 0;
  for (std::size_t found = text.find(separator); found != TextView::npos; found = text.find(separator, from)) {
    pieces.push_back(text.substr(from, found - from));
    from = found + separator.size();
  }
  pieces.push_back(text.substr(from));
}

// Code keeps the index at 0 to 255; a plain char from 128 on would be negative.
char ToLowerCase(char code) { return static_cast<char>(kLowerCaseCodes[Code(code)]); }

char ToUpperCase(char code) { return static_cast<char>(kTitleCaseCodes[Code(code)] & 0xFF); }

Text Join(std::initializer_list<TextView> pieces) {
  std::size_t size = 0;
  for (TextView piece : pieces) size += piece.size();
  Text result;
  result.reserve(size);
  for (TextView piece : pieces) result.append(piece);
  return result;
}

std::string ToUtf8(TextView text) {
  std::string result;
  // Two bytes per code is the most the loop can add.
  result.reserve(2 * text.size());
  for (const char character : text) {
    const unsigned code = Code(character);
    if (code < 0x80) {
      result.push_back(character);
    } else {
      // The top two bits go into the lead byte, the low six into the next: 0xE9 gives 0xC3 0xA9.
      result.push_back(static_cast<char>(0xC0u | (code >> 6u)));
      result.push_back(static_cast<char>(0x80u | (code & 0x3Fu)));
    }
  }
  return result;
}

}  // namespace quillstem
