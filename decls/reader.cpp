#include "decls/reader.h"

#include <algorithm>
#include <optional>

#include "decls/parser.h"
#include "decls/plain_declaration.h"
#include "decls/pointer_types.h"
#include "decls/symbol_names.h"

namespace quillstem {

namespace {

bool IsLibraryLine(TextView trimmed) {
  constexpr TextView kKeyword = ".lib";
  const TextView start = trimmed.substr(0, kKeyword.size());
  return std::equal(start.begin(), start.end(), kKeyword.begin(), kKeyword.end(),
                    [](char code, char keyword) { return ToLowerCase(code) == keyword; });
}

// Whether a line that starts with the code may be a plain function line: it
// is no comment or library line, and not empty (a line feed or a zero byte,
// which ends a line as one does), or starts with blanks, after which the
// walk itself wants a name.
bool MayStartPlainLine(char code) { return code != ';' && ToLowerCase(code) != '.' && code != '\n' && code != '\0'; }

// The library name is checked but not kept: the glue always loads the same DLL.
// The closing quote is searched from two characters after the opening one, so
// `""` at the end of a line names a library called `"`.
std::optional<Text> CheckLibraryLine(TextView line) {
  const std::size_t quote = line.find('"');
  if (quote == TextView::npos) return Text("No DLL line!");
  const std::size_t nameStart = std::min(quote + 1, line.size());
  const std::size_t closing = line.find('"', nameStart + 1);
  const TextView name = line.substr(nameStart, closing == TextView::npos ? TextView::npos : closing - nameStart);
  if (name.empty()) return Text("No DLL found!");
  return std::nullopt;
}

}  // namespace

namespace {

// The lines up to the end of the file or the first that stops reading.
std::vector<Text> ReadLines(LineReader& file, FunctionList& list) {
  FunctionLineParser parser;
  while (!file.AtEnd()) {
    // Nearly every line is a function line that starts with its name: it has
    // nothing to trim and is no comment or library line, and the plain
    // shape's one walk takes it where it lies in the reader's buffer; only
    // the rest after its symbol is searched for the line's end. Everything
    // else goes the long way, and the walk must give what the long way gives
    // (see plain_declaration.h for the tests that hold the two equal).
    if (const PaddedText rest = file.Buffered(); !rest.empty() && MayStartPlainLine(rest.front())) {
      const PlainLines read = ParsePlainFunctionLines(rest, list);
      file.SkipLines(read.whole);
      if (read.last != 0) {
        file.SkipLine(read.last);
        continue;
      }
      if (read.whole != 0) continue;
    }
    const TextView line = file.ReadLine();
    if (line.empty()) continue;
    const TextView trimmed = TrimBlanks(line);
    if (trimmed.starts_with(';')) continue;
    if (IsLibraryLine(trimmed)) {
      if (auto stop = CheckLibraryLine(line)) return {*stop};
      continue;
    }
    const std::size_t colon = line.find(':');
    if (colon == TextView::npos) return {"Not taken lines without colons into account! Doh!", Text(line)};
    parser.ParseFunctionLine(line.substr(0, colon), DeclaredSymbol(line.substr(colon + 1)), list);
  }
  return {};
}

}  // namespace

std::vector<Text> ReadDeclarations(LineReader& file, FunctionList& list) {
  std::vector<Text> stop = ReadLines(file, list);
  MakePointerTypesApart(list);
  return stop;
}

}  // namespace quillstem
