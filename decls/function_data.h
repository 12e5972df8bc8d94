// One declared function, and the list of them in declaration order.
#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <memory_resource>
#include <optional>
#include <span>

#include "decls/text_arena.h"
#include "text/text.h"

namespace quillstem {

class FunctionList;

// The name the library exports a function under: "d" and the rest of its
// name after a leading "dx" (dxSetValue is exported as dSetValue), or the
// name itself with an empty head.
struct SymbolPieces {
  TextView head;
  TextView tail;

  Text Joined() const { return Join({head, tail}); }
};

// The texts are views into the arena of the list that holds the record (or
// into literals, such as "Void"), so a record costs a few views instead of a
// handful of heap strings.
struct FunctionData {
  // Part of every record's layout, but always empty: as constants they cost
  // a record nothing, where two views took 32 of its 112 bytes (32 MB of
  // peak memory on a million records).
  static constexpr TextView mfunc{};
  static constexpr TextView dllfunc{};
  TextView fname;
  TextView rtype;
  std::span<const TextView> mparams;

  // The glue source's names for the function in the library (see
  // symbol_names.h). pointerType, PointerTypeName(fname), is upper-cased
  // once when the record is parsed and copied each of the three times it is
  // written. The symbol is `fname` or two pieces of it, written one after
  // the other: keeping its bytes as well took 15 MB of a million records'
  // peak memory.
  TextView pointerType;
  SymbolPieces symbol() const;  // DllSymbolName(fname)

  // Whether `fname` itself cannot name the glue's pointer variable (it
  // clashes with <windows.h>). Then the variable is kNativePrefix + fname,
  // and the Monkey module reaches it by that native name. A flag rather than
  // a view of the joined name, which few records need: 8 bytes a record
  // instead of 16.
  bool hasNativeName = false;
  static constexpr TextView kNativePrefix = "qs_";

  // The list does not exist until the first function line is parsed; the
  // driver tells "no function at all" by its absence. Inline: every line
  // makes a record.
  static FunctionData& AddFunction(std::optional<FunctionList>& list);
};

// Records are only ever appended and all of them live until the process
// ends, so they and their texts sit in arenas that are never taken apart
// piece by piece.
class FunctionList {
 public:
  FunctionList() = default;
  FunctionList(const FunctionList&) = delete;
  FunctionList& operator=(const FunctionList&) = delete;

  // Where the records' texts are kept, for as long as the list.
  TextArena& texts() { return texts_; }
  // A copy of the pieces, joined, that lives as long as the list.
  TextView Keep(std::initializer_list<TextView> pieces) { return texts_.Keep(pieces); }
  // Room for `count` texts of a record, as long-lived as Keep's copies.
  std::span<TextView> KeepViews(std::size_t count) { return views_.KeepViews(count); }
  // The same, for views made one by one (see TextArena::ReserveViews).
  TextView* ReserveViews(std::size_t count) { return views_.ReserveViews(count); }
  std::span<TextView> CommitViews(TextView* first, std::size_t count) { return views_.CommitViews(first, count); }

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

  TextArena texts_;
  // Apart from the texts, so that no view array waits for its alignment
  // (4 MB on a million records).
  TextArena views_;
  std::pmr::monotonic_buffer_resource storage_;
  std::pmr::deque<FunctionData> records_{&storage_};
};

inline FunctionData& FunctionData::AddFunction(std::optional<FunctionList>& list) {
  if (!list) list.emplace();
  return list->Append();
}

}  // namespace quillstem
