#include "decls/buildable_names.h"

#include "decls/parameter_names.h"
#include "decls/windows_names.h"

namespace quillstem {

void MakeNamesBuildable(FunctionData& record, FunctionList& list) {
  MendParameterNames(record, list);
  MendWindowsName(record, list);
}

}  // namespace quillstem
