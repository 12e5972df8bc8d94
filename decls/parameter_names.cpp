#include "decls/parameter_names.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <vector>

#include "base/fatal_error.h"
#include "decls/clashing_names.h"
#include "decls/name_keywords.h"
#include "text/byte_search.h"
#include "text/text_hash.h"

namespace quillstem {

// A word at a time, the name being padded. "." (0x2E) and "*" (0x2A) differ
// in one bit only, and no other code gives 0x2E with that bit set: one
// comparison finds both. Only the lowest flag of a word is exact; one past
// the name's end means there is none in it.
bool HasCutCode(PaddedText name) {
  for (std::size_t at = 0; at < name.size(); at += 8) {
    const std::uint64_t cuts = FlagBytesEqual(LoadWord(name.data() + at) | 0x0404040404040404u, '.');
    if (cuts != 0) return at + FirstFlaggedByte(cuts) < name.size();
  }
  return false;
}

std::size_t CutPointerAndObject(char* name, std::size_t length, std::size_t from) {
  char* const dot = std::find(name + from, name + length, '.');
  return static_cast<std::size_t>(std::remove(name + from, dot, '*') - name);
}

PositionText::PositionText(char lead, std::size_t position) {
  codes_[0] = lead;
  size_ = static_cast<std::size_t>(std::to_chars(codes_ + 1, std::end(codes_), position).ptr - codes_);
}

namespace {

// Names are never empty here. Short names of one length are common (x, y, z),
// and comparing their first codes first keeps most pairs out of memcmp.
bool SameName(TextView a, TextView b) { return a.size() == b.size() && a.front() == b.front() && a == b; }

// The final names of the earlier entries of a record with few parameters,
// as most have: a few comparisons tell them apart.
class FewNames {
 public:
  static constexpr std::size_t kLimit = 16;

  bool Contains(TextView name) const {
    for (std::size_t i = 0; i < count_; ++i) {
      if (SameName({data_[i], sizes_[i]}, name)) return true;
    }
    return false;
  }
  void Add(TextView name, std::size_t /*index*/) {
    data_[count_] = name.data();
    sizes_[count_++] = name.size();
  }

 private:
  // Plain arrays, left uninitialised: only the first count_ are read, and an
  // array of views would be cleared for every record.
  const char* data_[kLimit];
  std::size_t sizes_[kLimit];
  std::size_t count_ = 0;
};

// Rule 4 for a line with many parameters, kept linear by a flat hash table of
// entry indexes: the names themselves stay in the record's texts, so a
// parameter costs one slot, where a node-based set held a node per name.
class ManyNames {
 public:
  explicit ManyNames(const FunctionData& record) : record_(record) {
    std::size_t slots = 1;
    while (slots < 2 * record.mparams.size()) slots <<= 1;
    slots_.assign(slots, 0);
    mask_ = slots - 1;
  }

  // Nearly every name is looked up and then added: the slot found for the
  // look-up is kept for that.
  bool Contains(TextView name) {
    last_ = name;
    lastSlot_ = Probe(name);
    return slots_[lastSlot_] != 0;
  }
  void Add(TextView name, std::size_t index) {
    const std::size_t slot = name.data() == last_.data() && name.size() == last_.size() ? lastSlot_ : Probe(name);
    slots_[slot] = static_cast<std::uint32_t>(index + 1);
  }

 private:
  // The slot that holds `name`, or the free slot where it belongs.
  std::size_t Probe(TextView name) const {
    std::size_t at = static_cast<std::size_t>(HashCodes(name)) & mask_;
    while (slots_[at] != 0 && record_.mparams[slots_[at] - 1u].name() != name) at = (at + 1) & mask_;
    return at;
  }

  const FunctionData& record_;
  std::vector<std::uint32_t> slots_;
  std::size_t mask_;
  TextView last_;
  std::size_t lastSlot_ = 0;
};

// Whether two non-empty entries may share a final name. The hashes are
// partitioned by their top bits and each part sorted, which stays in the
// cache; probing one table of a million slots in name order missed it at
// nearly every name. Up to 2,048 parts, about one for every sixteen entries:
// a line of a few dozen parameters does not pay for thousands.
bool MayRepeatNames(std::span<const Parameter> params) {
  const int partBits = std::clamp(static_cast<int>(std::bit_width(params.size())) - 4, 1, 11);
  const std::size_t parts = std::size_t{1} << partBits;
  std::vector<std::size_t> starts(parts + 1, 0);
  const auto part = [partBits](std::uint64_t hash) { return static_cast<std::size_t>(hash >> (64 - partBits)); };
  std::size_t named = 0;
  for (const Parameter& param : params) {
    if (param.text.empty()) continue;
    ++starts[part(HashCodes(param.name())) + 1];
    ++named;
  }
  for (std::size_t i = 0; i < parts; ++i) starts[i + 1] += starts[i];
  std::vector<std::uint64_t> hashes(named);
  std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
  for (const Parameter& param : params) {
    if (param.text.empty()) continue;
    const std::uint64_t hash = HashCodes(param.name());
    hashes[next[part(hash)]++] = hash;
  }
  for (std::size_t i = 0; i < parts; ++i) {
    const auto first = hashes.begin() + static_cast<std::ptrdiff_t>(starts[i]);
    const auto last = hashes.begin() + static_cast<std::ptrdiff_t>(starts[i + 1]);
    std::sort(first, last);
    if (std::adjacent_find(first, last) != last) return true;
  }
  return false;
}

// Rule 4: "_" and the position, again while an earlier entry has that name.
// Returns whether it changed the name.
template <typename Earlier>
bool MakeUnrepeated(Text& room, std::size_t position, Earlier& earlier) {
  bool changed = false;
  while (earlier.Contains(room)) {
    room.append(PositionText('_', position).view());
    changed = true;
  }
  return changed;
}

// Rule 4 for an entry whose name an earlier entry has; returns the final
// name, kept in the list as part of the entry's new text. A name that rule 4
// changed may now be taken where the glue puts it (VK_OEM and VK_OEM give
// VK_OEM_2, a macro), so rules 3 and 4 go on in rounds until one changes
// nothing; the prefix alone is no reason for another one there, or it would
// be added for ever.
template <typename Earlier>
[[gnu::noinline]] TextView MendEntry(const Parameter& param, std::size_t i, Earlier& earlier, FunctionData& record,
                                     std::span<Parameter>& mended, FunctionList& list) {
  const std::size_t position = i + 1;
  const bool stringResult = record.HasStringResult();
  const PaddedText name = param.name();
  Text room(name.view());
  while (MakeUnrepeated(room, position, earlier) && IsTakenParameterName(room, FirstWordOf(room), stringResult)) {
    room.insert(0, kClashingParameterPrefix);
  }
  // A record keeps a name's length in 32 bits: no name of a real library
  // comes near, and no record can hold a longer one.
  if (room.size() > kLongestParameterText) throw FatalError(Text(kOutOfMemory));
  if (mended.empty()) {
    mended = list.parameterArrays().Keep(record.mparams.size());
    std::copy(record.mparams.begin(), record.mparams.end(), mended.begin());
    record.mparams = mended;
  }
  mended[i] = {list.Keep({room, param.text.From(param.nameSize)}), static_cast<std::uint32_t>(room.size()), param.type};
  return mended[i].name();
}

template <typename Earlier>
void MendRepeats(FunctionData& record, FunctionList& list, Earlier& earlier) {
  const std::span<const Parameter> params = record.mparams;
  // A copy of the record's parameters, made at the first entry that changes.
  std::span<Parameter> mended;
  for (std::size_t i = 0; i < params.size(); ++i) {
    const Parameter& param = params[i];
    if (param.text.empty()) continue;
    TextView name = param.name();
    if (earlier.Contains(name)) name = MendEntry(param, i, earlier, record, mended, list);
    earlier.Add(name, i);
  }
}

}  // namespace

void MendRepeatedParameterNames(FunctionData& record, FunctionList& list) {
  if (record.mparams.size() <= FewNames::kLimit) {
    FewNames earlier;
    MendRepeats(record, list, earlier);
  } else if (MayRepeatNames(record.mparams)) {
    ManyNames earlier(record);
    MendRepeats(record, list, earlier);
  }
}

}  // namespace quillstem
