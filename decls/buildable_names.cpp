#include "decls/buildable_names.h"

#include <algorithm>

#include "decls/parameter_names.h"
#include "decls/type_suffixes.h"

namespace quillstem {

void CutObjectResult(FunctionData& record, FunctionList& list) {
  const PaddedText name = record.fname;
  const PaddedText beforeDot = name.Prefix(std::min(name.view().find('.'), name.size()));
  if (beforeDot.size() == name.size() && beforeDot.view().find('*') == TextView::npos) return;
  if (beforeDot.view().find('*') == TextView::npos) {
    record.fname = beforeDot;
  } else {
    Text cut(beforeDot.view());
    std::erase(cut, '*');
    record.fname = list.Keep({cut});
  }
  if (record.resultType == TypeRow::kVoid) {
    record.rtype = TypeWordOf(TypeRow::kInt).word();
    record.resultType = TypeRow::kInt;
  }
}

void DecideCTypes(FunctionData& record) {
  const auto mapped = [](TypeRow row, bool asResult) {
    if (row >= TypeRow::kUnmapped) return false;
    const TypeWord& word = TypeWordOf(row);
    return (asResult ? word.cResult : word.cParameter).size() != 0;
  };
  record.hasCTypes = mapped(record.resultType, true) &&
                     std::all_of(record.mparams.begin(), record.mparams.end(), [&](const Parameter& param) {
                       return !param.declared() || mapped(param.type, false);
                     });
}

// Kept out of line: inlined into the parser at link time, these rules made it
// too big for the parser's own small helpers to be inlined any longer, which
// cost more than the call.
[[gnu::noinline]] void MakeNamesBuildable(FunctionData& record, FunctionList& list) {
  CutObjectResult(record, list);
  MendParameterNames(record, list);
  MendFunctionName(record);
}

}  // namespace quillstem
