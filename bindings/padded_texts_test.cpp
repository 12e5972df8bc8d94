// The writers copy a record's texts and the C types as fixed-size blocks that
// read up to kCopyPadding bytes past a text's end (text/copy_short.h). These
// tests read exactly that far from the last text of an arena block and from
// each C type: under AddressSanitizer a missing padding is an error here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bindings/type_map.h"
#include "decls/function_data.h"
#include "text/copy_short.h"

namespace quillstem {
namespace {

// The farthest a padded copy of `text`'s last byte reads.
char LastByteCopied(TextView text) {
  char out[1 + kCopyPadding];
  CopyPadded(PaddedText{text.substr(text.size() - 1)}, out);
  return out[0];
}

TEST(PaddedTextsTest, TheLastTextOfAnArenaBlockIsPadded) {
  FunctionList list;
  const std::string piece(4096, 'x');
  std::vector<TextView> kept;
  // Texts of 4 kB fill a block to its last byte; the first text of the next
  // block shows where the previous block ended.
  for (int i = 0; i < 100000; ++i) {
    kept.push_back(list.Keep({piece}));
    if (kept.size() > 1 && kept.back().data() != kept[kept.size() - 2].data() + piece.size()) break;
  }
  ASSERT_GE(kept.size(), 2u) << "no second block";
  const TextView last = kept[kept.size() - 2];
  EXPECT_EQ(LastByteCopied(last), 'x');
}

TEST(PaddedTextsTest, CTypesArePadded) {
  for (TextView word : {"", "Int", "Float", "CStringNative"}) {
    SCOPED_TRACE(word);
    const TextView type = MapCType(word, false);
    EXPECT_EQ(LastByteCopied(type), type.back());
    char out[16 + kCopyPadding];
    CopyPadded(ShortPaddedText{type}, out);
    EXPECT_EQ(TextView(out, type.size()), type);
  }
}

}  // namespace
}  // namespace quillstem
