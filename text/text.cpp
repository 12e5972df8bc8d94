#include "text/text.h"

#include "text/byte_search.h"
#include "text/case_tables.h"

namespace quillstem {

namespace {

// Bytes are signed here; the code of a character is not.
unsigned Code(char character) { return static_cast<unsigned char>(character); }

}  // namespace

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
    // The one separator in use is ",", one character. It is looked for with
    // our own word-at-a-time search rather than the C runtime's memchr (see
    // byte_search.h): natively the two are level, and under Wine, msvcrt's
    // goes byte by byte.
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
