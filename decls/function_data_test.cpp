#include "decls/function_list.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace quillstem {
namespace {

// Records come in blocks, a smaller one first; a list of any length is
// walked in order, also one that ends just at a block's end or just after it.
TEST(FunctionListTest, WalksEveryRecordInOrderAcrossBlocks) {
  constexpr std::size_t kFirst = FunctionList::kFirstBlockRecords;
  constexpr std::size_t kBlock = FunctionList::kBlockRecords;
  for (const std::size_t count : {std::size_t{1}, kFirst - 1, kFirst, kFirst + 1, kFirst + kBlock - 1, kFirst + kBlock,
                                  kFirst + kBlock + 1, kFirst + 2 * kBlock + 3}) {
    FunctionList list;
    for (std::size_t i = 0; i < count; ++i) {
      FunctionData& record = FunctionData::AddFunction(list);
      EXPECT_TRUE(record.fname.empty() && record.rtype.empty() && record.mparams.empty());
      record.fname = list.Keep({std::to_string(i)});
    }
    ASSERT_EQ(list.size(), count);
    std::size_t seen = 0;
    for (const FunctionData& record : list) {
      ASSERT_EQ(record.fname, std::to_string(seen)) << count;
      EXPECT_EQ(&record, &list[seen]);
      ++seen;
    }
    EXPECT_EQ(seen, count);
    EXPECT_EQ(list.front().fname, "0");
    EXPECT_EQ(list.back().fname, std::to_string(count - 1));
  }
}

TEST(FunctionListTest, AnEmptyListHasNothingToWalk) {
  const FunctionList list;
  EXPECT_EQ(list.size(), 0u);
  EXPECT_TRUE(list.begin() == list.end());
}

}  // namespace
}  // namespace quillstem
