/*
 * Runs hand-built spans through DecidePosition and checks the parameter text, name length and type
 * row that come out. Each case copies its spans' name into a string-backed room, which the rules
 * then edit in place. The type is appended last, so the finished string is the whole parameter
 * text.
 */
#include "decls/parameter_position.h"

#include <gtest/gtest.h>

#include <string>

namespace quillstem {
namespace {

// A name in a string of its own, as a reader's room holds it; the type
// follows the name.
class StringRoom {
 public:
  // False compiles in the branch that rewrites what follows the mark, which the cases with a
  // non-empty rest or a colon mark need.
  static constexpr bool kSuffixesAlone = false;

  explicit StringRoom(TextView name) : text_(name), nameSize_(name.size()) {}
  TextView Name() const { return TextView(text_).substr(0, nameSize_); }
  std::uint64_t FirstWord() const { return FirstWordOf(Name()); }
  bool NeedsCut() const { return nameSize_ == 0 || Name().find_first_of(".*") != TextView::npos; }
  void Cut() {
    // Resizing to the cut length drops no type, because the cut runs before any type is appended.
    nameSize_ = CutPointerAndObject(text_.data(), nameSize_);
    text_.resize(nameSize_);
  }
  void PutInFront(TextView text) {
    text_.insert(0, text);
    // The boundary moves with the insertion, so Name() takes in the new prefix.
    nameSize_ += text.size();
  }
  void PutType(const MarkType& type) { text_.append(type.Typed()); }
  void Append(TextView text) { text_.append(text); }
  // The 1 skips the colon, so the mark's word must already be appended.
  TextView TypeWord() const { return TextView(text_).substr(nameSize_ + 1); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::size_t nameSize_;
};

struct PositionCase {
  PositionSpans spans;
  std::string text;  // the parameter's text once decided
  TypeRow type;
};

// A colon needs kColonMark instead: the table's entry for ':' would give Int.
const MarkType* Suffix(char code) { return &TypeOfMark(code); }

class DecidePositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(DecidePositionTest, GivesTheParametersText) {
  const PositionCase& c = GetParam();
  StringRoom room(c.spans.name);
  // Position 3 is what turns the nameless '#' case into "p3:Float".
  const DecidedPosition decided = DecidePosition(c.spans, room, 3, false);
  EXPECT_EQ(room.text(), c.text);
  EXPECT_EQ(decided.nameSize, c.text.find(':'));
  EXPECT_EQ(decided.type, c.type);
}

// The reserved words compare the piece without its suffixes, blanks and
// all; the type is the mark's where the mark ends the piece.
INSTANTIATE_TEST_SUITE_P(
    Spans, DecidePositionTest,
    testing::Values(PositionCase{{"type", Suffix('%'), {}, false}, "_type:Int", TypeRow::kInt},
                    PositionCase{{"type", kNoMark, {}, false}, "_type:Int", TypeRow::kInt},
                    PositionCase{{"method", Suffix('$'), {}, false}, "__method:CStringNative", TypeRow::kString},
                    PositionCase{{"type", Suffix('%'), {}, true}, "type:Int", TypeRow::kInt},
                    PositionCase{{"", Suffix('%'), "type", false}, "_:Inttype", TypeRow::kUnmapped},
                    PositionCase{{"ty", Suffix('%'), "pe", false}, "_ty:Intpe", TypeRow::kUnmapped},
                    PositionCase{{"type", kColonMark, "Float", false}, "type:Float", TypeRow::kFloat},
                    PositionCase{{"a", Suffix('%'), "#", false}, "a:Int:Float", TypeRow::kUnmapped},
                    PositionCase{{"a", kColonMark, {}, false}, "a:", TypeRow::kEmpty},
                    PositionCase{{"", Suffix('#'), {}, false}, "p3:Float", TypeRow::kFloat},
                    PositionCase{{"e.Entity", kNoMark, {}, false}, "e:Int", TypeRow::kInt}));

}  // namespace
}  // namespace quillstem
