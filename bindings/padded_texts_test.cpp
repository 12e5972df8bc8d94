// The writers copy a record's texts, the type words and the C types as
// fixed-size blocks that read up to kCopyPadding bytes past a text's end
// (text/copy_short.h). The types see to it that only padded texts are copied
// so; these tests read exactly that far from the last text of an arena block
// and from each padded literal: under AddressSanitizer a missing padding is
// an error here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decls/function_list.h"
#include "decls/type_suffixes.h"
#include "text/copy_short.h"

namespace quillstem {
namespace {

// The farthest a padded copy of `text`'s last byte reads.
char LastByteCopied(PaddedText text) {
  char out[1 + kCopyPadding];
  CopyPadded(text.substr(text.size() - 1), out);
  return out[0];
}

// Whether `text` follows `before` directly in memory: in the same block.
bool Follows(PaddedText text, PaddedText before) { return text.data() == before.data() + before.size(); }

// How many texts of `size` bytes a fresh list keeps in its first block.
std::size_t TextsInTheFirstBlock(std::size_t size) {
  FunctionList list;
  const std::string piece(size, 'x');
  PaddedText last = list.Keep({piece});
  for (std::size_t count = 1;; ++count) {
    const PaddedText next = list.Keep({piece});
    if (!Follows(next, last)) return count;
    last = next;
  }
}

TEST(PaddedTextsTest, TheLastTextOfAnArenaBlockIsPadded) {
  // Texts of 4 kB fill most of the first block; texts of one byte fill the
  // rest up to its last byte, after which the next one starts a new block.
  const std::size_t big = TextsInTheFirstBlock(4096);
  FunctionList list;
  const std::string piece(4096, 'x');
  PaddedText last = list.Keep({piece});
  for (std::size_t i = 1; i < big; ++i) last = list.Keep({piece});
  for (;;) {
    const PaddedText next = list.Keep({"y"});
    if (!Follows(next, last)) break;
    last = next;
  }
  EXPECT_EQ(last, "y");
  EXPECT_EQ(LastByteCopied(last), 'y');
}

TEST(PaddedTextsTest, CTypesAndTypeWordsArePadded) {
  for (TextView word : {"", "Int", "Float", "CStringNative"}) {
    SCOPED_TRACE(word);
    const ShortPaddedText type = CTypeOf(RowOfWord(word), /*asResult=*/false);
    char out[ShortPaddedText::kLongest + kCopyPadding];
    CopyPadded(type, out);
    EXPECT_EQ(TextView(out, type.size()), type.view());
  }
  for (const TypeWord& row : kTypeWords) {
    EXPECT_EQ(LastByteCopied(row.typed), row.typed.back());
  }
  EXPECT_EQ(LastByteCopied(kNoResultType), 'd');
}

}  // namespace
}  // namespace quillstem
