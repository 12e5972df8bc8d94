#include "decls/parameter_names.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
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

struct Entry {
  TextView name;
  TextView type;  // from the first colon on, e.g. ":Int"
  bool hasCutCode;
};

// One pass over the name both finds its end and tells whether it holds a "."
// or a "*".
Entry SplitEntry(TextView param) {
  unsigned char seen = kPlainCode;
  std::size_t end = 0;
  for (; end < param.size(); ++end) {
    const unsigned char code = kNameCodes[static_cast<unsigned char>(param[end])];
    if (code == kNameEnd) break;
    seen |= code;
  }
  return {param.substr(0, end), param.substr(end), seen != kPlainCode};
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

// The final names of the entries before the current one. Most declarations
// have a handful of parameters, which a few comparisons tell apart; a line
// may hold a million, which a hash set keeps linear.
class EarlierNames {
 public:
  explicit EarlierNames(std::size_t count) {
    if (count > kPairwiseLimit) hashed_.emplace(count);
  }

  bool Contains(TextView name) const {
    if (hashed_) return hashed_->contains(name);
    return std::find(few_.begin(), few_.begin() + static_cast<std::ptrdiff_t>(fewCount_), name) !=
           few_.begin() + static_cast<std::ptrdiff_t>(fewCount_);
  }

  void Add(TextView name) {
    if (hashed_) {
      hashed_->insert(name);
    } else {
      few_[fewCount_++] = name;
    }
  }

 private:
  static constexpr std::size_t kPairwiseLimit = 16;
  std::array<TextView, kPairwiseLimit> few_;
  std::size_t fewCount_ = 0;
  std::optional<std::unordered_set<TextView>> hashed_;
};

}  // namespace

void MendParameterNames(FunctionData& record, FunctionList& list) {
  const std::span<const TextView> params = record.mparams;
  // A copy of the record's views, made at the first entry that changes.
  std::span<TextView> mended;
  EarlierNames earlier(params.size());
  Text room;
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (params[i].empty()) continue;
    const std::size_t position = i + 1;
    const Entry entry = SplitEntry(params[i]);
    TextView name = entry.name;
    bool inRoom = false;
    if (entry.hasCutCode || name.empty()) {
      CutPointerAndObject(name, position, room);
      name = room;
      inRoom = true;
    }
    if (IsRefusedKeyword(name)) {
      if (!inRoom) room.assign(name);
      room.insert(room.begin(), '_');
      name = room;
      inRoom = true;
    }
    if (earlier.Contains(name)) {
      if (!inRoom) room.assign(name);
      // One suffix normally suffices; `(a, a_3, a)` needs a second one, since
      // the third entry's a_3 is taken.
      do {
        room.push_back('_');
        AppendPosition(room, position);
      } while (earlier.Contains(room));
      name = room;
      inRoom = true;
    }
    if (inRoom) {
      if (mended.empty()) {
        mended = list.KeepViews(params.size());
        std::copy(params.begin(), params.end(), mended.begin());
        record.mparams = mended;
      }
      mended[i] = list.Keep({name, entry.type});
      name = mended[i].substr(0, name.size());
    }
    earlier.Add(name);
  }
}

}  // namespace quillstem
