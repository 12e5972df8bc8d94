#include "decls/parameter_names.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "decls/name_keywords.h"

namespace quillstem {

namespace {

// How a code counts while a parameter's name is read: ":" ends the name, and
// "." or "*" in it mean that rule 1 has work to do.
enum NameCode : unsigned char { kPlainCode = 0, kNameEnd = 1, kCutCode = 2 };

constexpr std::array<unsigned char, 256> kNameCodes = [] {
  std::array<unsigned char, 256> codes{};
  codes[':'] = kNameEnd;
  codes['.'] = kCutCode;
  codes['*'] = kCutCode;
  return codes;
}();

struct NameScan {
  std::size_t length;  // up to the first colon, or the whole text
  bool hasCutCode;     // a "." or "*" before it
};

// The high bit of each byte of `word` that equals `code`. A byte above a true
// match may be marked as well, but the lowest mark is always a true match.
constexpr std::uint64_t BytesEqual(std::uint64_t word, char code) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(code));
  return (x - kOnes) & ~x & kHighs;
}

// Finds the name's end and tells whether it holds a "." or a "*". Every
// parameter of every line comes through here and most names are shorter than
// eight codes: one step over the first eight codes of the text ends most
// scans, at about a third of what a loop over single codes costs there.
inline NameScan ScanName(TextView param) {
  std::size_t length = 0;
  bool cut = false;
  if constexpr (std::endian::native == std::endian::little) {
    if (param.size() >= 8) {
      std::uint64_t word;
      std::memcpy(&word, param.data(), sizeof word);
      const std::uint64_t colon = BytesEqual(word, ':');
      // "." (0x2E) and "*" (0x2A) differ in one bit only, and no other code
      // gives 0x2E with that bit set: one comparison finds both.
      const std::uint64_t cuts = BytesEqual(word | 0x0404040404040404u, '.');
      if (colon != 0) {
        // A mark for "." or "*" below the lowest colon implies a true one.
        const std::uint64_t lowest = colon & (~colon + 1);
        return {static_cast<std::size_t>(std::countr_zero(colon)) / 8, (cuts & (lowest - 1)) != 0};
      }
      cut = cuts != 0;
      length = 8;
    }
  }
  unsigned char seen = kPlainCode;
  for (; length < param.size(); ++length) {
    const unsigned char code = kNameCodes[static_cast<unsigned char>(param[length])];
    if (code == kNameEnd) break;
    seen |= code;
  }
  return {length, cut || seen != kPlainCode};
}

void AppendPosition(Text& name, std::size_t position) {
  char digits[24];
  const auto result = std::to_chars(std::begin(digits), std::end(digits), position);
  name.append(digits, result.ptr);
}

// Rule 1 into `room`: `entity.Entity` gives entity, `p*` gives p, and a name
// left empty gives p and the position.
void CutPointerAndObject(TextView name, std::size_t position, Text& room) {
  room.clear();
  for (char code : name.substr(0, name.find('.'))) {
    if (code != '*') room.push_back(code);
  }
  if (room.empty()) {
    room.push_back('p');
    AppendPosition(room, position);
  }
}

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
  void Add(TextView name) {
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

// The same for a line that may hold a million parameters: hashed, so the
// rule stays linear.
class ManyNames {
 public:
  explicit ManyNames(std::size_t count) { names_.reserve(count); }
  bool Contains(TextView name) const { return names_.contains(name); }
  void Add(TextView name) { names_.insert(name); }

 private:
  std::unordered_set<TextView> names_;
};

// Rules 1 to 3 for an entry that needs at least one of them; returns the
// final name, kept in the list as part of the entry's new text.
template <typename Earlier>
[[gnu::noinline]] TextView MendEntry(TextView param, NameScan scan, std::size_t i, const Earlier& earlier,
                                     FunctionData& record, std::span<TextView>& mended, FunctionList& list) {
  const std::size_t position = i + 1;
  const TextView type = param.substr(scan.length);
  Text room(param.substr(0, scan.length));
  if (scan.hasCutCode || room.empty()) CutPointerAndObject(param.substr(0, scan.length), position, room);
  if (IsRefusedKeyword(room)) room.insert(room.begin(), '_');
  // One suffix normally suffices; `(a, a_3, a)` needs a second one, since the
  // third entry's a_3 is taken.
  while (earlier.Contains(room)) {
    room.push_back('_');
    AppendPosition(room, position);
  }
  if (room == param.substr(0, scan.length)) return param.substr(0, scan.length);
  if (mended.empty()) {
    mended = list.KeepViews(record.mparams.size());
    std::copy(record.mparams.begin(), record.mparams.end(), mended.begin());
    record.mparams = mended;
  }
  mended[i] = list.Keep({room, type});
  return mended[i].substr(0, room.size());
}

template <typename Earlier>
void MendAll(FunctionData& record, FunctionList& list, Earlier& earlier) {
  const std::span<const TextView> params = record.mparams;
  // A copy of the record's views, made at the first entry that changes.
  std::span<TextView> mended;
  for (std::size_t i = 0; i < params.size(); ++i) {
    const TextView param = params[i];
    if (param.empty()) continue;
    const NameScan scan = ScanName(param);
    TextView name = param.substr(0, scan.length);
    if (scan.hasCutCode || name.empty() || IsRefusedKeyword(name) || earlier.Contains(name)) {
      name = MendEntry(param, scan, i, earlier, record, mended, list);
    }
    earlier.Add(name);
  }
}

}  // namespace

void MendParameterNames(FunctionData& record, FunctionList& list) {
  if (record.mparams.size() <= FewNames::kLimit) {
    FewNames earlier;
    MendAll(record, list, earlier);
  } else {
    ManyNames earlier(record.mparams.size());
    MendAll(record, list, earlier);
  }
}

}  // namespace quillstem
