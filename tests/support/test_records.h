// Records for the writers' tests, kept the way the parser keeps them.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "decls/buildable_names.h"
#include "decls/function_list.h"
#include "decls/symbol_names.h"

namespace quillstem {

// For Add: the record's name clashes with a name declared before the glue.
inline constexpr bool kWithNativeName = true;

class RecordsForTests {
 public:
  const FunctionData& Add(TextView fname, TextView rtype, std::initializer_list<TextView> mparams,
                          bool hasNativeName = false, TextView declaredSymbol = {}) {
    FunctionData& record = FunctionData::AddFunction(list_);
    record.fname = list_.Keep({fname});
    record.rtype = list_.Keep({rtype});
    record.resultType = RowOfWord(rtype);
    const std::span<Parameter> params = list_.parameterArrays().Keep(mparams.size());
    std::transform(mparams.begin(), mparams.end(), params.begin(),
                   [this](TextView param) { return MakeParameter(list_.Keep({param})); });
    record.mparams = params;
    record.glue.hasNativeName = hasNativeName;
    DecideCTypes(record);
    KeepGlueNames(record, declaredSymbol, list_.texts());
    return record;
  }

  // The list as the writers get it.
  const FunctionList& list() const { return list_; }

 private:
  FunctionList list_;
};

}  // namespace quillstem
