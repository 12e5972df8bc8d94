#include "decls/reader.h"

#include "decls/parser.h"

namespace quillstem {

namespace {

bool IsLibraryLine(TextView trimmed) { return ToLowerCase(Text(LeftPart(trimmed, 4))) == u".lib"; }

// The library name is checked but not kept: the glue always loads the same DLL.
// The closing quote is searched from two characters after the opening one, so
// `""` at the end of a line names a library called `"`.
std::optional<Text> CheckLibraryLine(TextView line) {
  const std::ptrdiff_t quote = FindText(line, u"\"");
  if (quote == 0) return Text(u"No DLL line!");
  const std::ptrdiff_t nameStart = quote + 1;
  const std::ptrdiff_t closing = FindText(line, u"\"", nameStart + 1);
  const TextView name = closing == 0 ? MiddlePart(line, nameStart) : MiddlePart(line, nameStart, closing - nameStart);
  if (name.empty()) return Text(u"No DLL found!");
  return std::nullopt;
}

}  // namespace

std::vector<Text> ReadDeclarations(LineReader& file, std::optional<FunctionList>& list) {
  while (!file.AtEnd()) {
    const Text line = file.ReadLine();
    if (line.empty()) continue;
    const TextView trimmed = TrimBlanks(line);
    if (LeftPart(trimmed, 1) == u";") continue;
    if (IsLibraryLine(trimmed)) {
      if (auto stop = CheckLibraryLine(line)) return {*stop};
      continue;
    }
    const std::ptrdiff_t colon = FindText(line, u":");
    if (colon == 0) return {u"Not taken lines without colons into account! Doh!", line};
    ParseFunctionLine(LeftPart(line, colon - 1), list);
  }
  return {};
}

}  // namespace quillstem
