#include "decls/buildable_names.h"

#include <algorithm>
#include <cstdlib>

#include "decls/parameter_names.h"
#include "decls/type_suffixes.h"

namespace quillstem {

void CutObjectResult(FunctionData& record, FunctionList& list) {
  const PaddedText name = record.fname;
  Text cut(name.view());
  cut.resize(CutPointerAndObject(cut.data(), cut.size()));
  if (cut.size() == name.size()) return;
  // Without a "*" the cut name is the name's start, which needs no copy.
  record.fname = name.view().starts_with(cut) ? name.Prefix(cut.size()) : list.Keep({cut});
  if (record.resultType == TypeRow::kVoid) {
    record.rtype = TypeWordOf(TypeRow::kInt).word();
    record.resultType = TypeRow::kInt;
  }
}

void MendFunctionName(FunctionData& record) {
  record.glue.hasNativeName = NeedsNativeName(record.fname, FirstWordOf(record.fname));
}

void DecideCTypes(FunctionData& record) {
  record.hasCTypes = CTypeOf(record.resultType, true).size() != 0 &&
                     std::all_of(record.mparams.begin(), record.mparams.end(), [](const Parameter& param) {
                       return !param.declared() || CTypeOf(param.type, false).size() != 0;
                     });
}

PaddedText FirstTypeWithoutCType(const FunctionData& record) {
  if (CTypeOf(record.resultType, /*asResult=*/true).size() == 0) return record.rtype;
  for (const Parameter& param : record.mparams) {
    if (param.declared() && CTypeOf(param.type, /*asResult=*/false).size() == 0) return param.typeWord();
  }
  // hasCTypes is false only where one of the types has none.
  std::abort();
}

// Kept out of line: inlined into the parser at link time, these rules made it
// too big for the parser's own small helpers to be inlined any longer, which
// cost more than the call.
[[gnu::noinline]] void MakeNamesBuildable(FunctionData& record, FunctionList& list) {
  CutObjectResult(record, list);
  MendRepeatedParameterNames(record, list);
  MendFunctionName(record);
}

}  // namespace quillstem
