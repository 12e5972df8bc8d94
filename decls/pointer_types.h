// Pointer types that meet: two functions whose names differ only in case or
// in a leading "dx" against "d" would get one pointer type, which C++ takes
// only for one typedef line.
#pragma once

#include "decls/function_list.h"

namespace quillstem {

// Gives every record whose pointer type an earlier record has already, for a
// typedef line that differs from that record's, the pointer type with "_"
// and its position in the list (the first is 1) appended, again while that
// is taken too. Records of the same typedef line share their pointer type.
// Run once, when the list is whole, before anything is written: a record's
// name depends only on the records before it.
void MakePointerTypesApart(FunctionList& list);

// Whether the two records' typedef lines are the same but for the pointer
// type's name: a result and parameters that map to the same C types, under
// the same names. A type word with no C mapping stops the run at the first
// record that has one, before a later record's pointer type is written, so
// such words are compared as they are.
bool SameTypedef(const FunctionData& a, const FunctionData& b);

}  // namespace quillstem
