// One declared function, and the list of them in declaration order.
#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <memory_resource>
#include <optional>
#include <span>

#include "text/text.h"

namespace quillstem {

class FunctionList;

// The texts are views into the arena of the list that holds the record (or
// into literals, such as "Void"), so a record costs a few views instead of a
// handful of heap strings.
struct FunctionData {
  TextView mfunc;
  TextView dllfunc;
  TextView fname;
  TextView rtype;
  std::span<const TextView> mparams;
  // The name the Monkey module reaches the glue's pointer variable by, when
  // `fname` itself cannot name a variable there (it clashes with <windows.h>);
  // empty otherwise, and then the variable is `fname`.
  TextView nativename;

  // The list does not exist until the first function line is parsed; the
  // driver tells "no function at all" by its absence.
  static FunctionData& AddFunction(std::optional<FunctionList>& list);
};

// Records are only ever appended and all of them live until the process
// ends, so they and their texts sit in one growing arena that is never taken
// apart piece by piece.
class FunctionList {
 public:
  FunctionList() = default;
  FunctionList(const FunctionList&) = delete;
  FunctionList& operator=(const FunctionList&) = delete;

  // A copy of the pieces, joined, that lives as long as the list.
  TextView Keep(std::initializer_list<TextView> pieces);
  // Room for `count` texts of a record, as long-lived as Keep's copies.
  std::span<TextView> KeepViews(std::size_t count);

  std::size_t size() const { return records_.size(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }
  const FunctionData& front() const { return records_.front(); }
  const FunctionData& back() const { return records_.back(); }
  const FunctionData& operator[](std::size_t i) const { return records_[i]; }

 private:
  // Records are made by FunctionData::AddFunction alone.
  friend struct FunctionData;
  FunctionData& Append() { return records_.emplace_back(); }

  std::pmr::monotonic_buffer_resource storage_;
  std::pmr::deque<FunctionData> records_{&storage_};
};

}  // namespace quillstem
