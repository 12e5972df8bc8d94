#include "text/text_hash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "text/text_arena.h"

namespace quillstem {
namespace {

// Names that differ in any one code, at any place of a long name, or only in
// their length, hash apart: a table keyed by such names must not take them
// for one slot's. Both halves differ, since tables place a name by one and
// tag it by the other.
TEST(HashCodesTest, EveryCodeAndTheLengthCount) {
  const std::string name = "LPDSETVALUEOFTHEVERYLONGFUNCTIONNAME1234";
  std::set<std::uint64_t> lows;
  std::set<std::uint64_t> highs;
  const auto add = [&](const std::string& text) {
    const std::uint64_t hash = HashCodes(text);
    lows.insert(hash & 0xFFFFFFFFu);
    highs.insert(hash >> 32);
  };
  add(name);
  for (std::size_t at = 0; at < name.size(); ++at) {
    std::string other = name;
    other[at] = static_cast<char>(other[at] ^ 1);
    add(other);
  }
  for (std::size_t size = 0; size < name.size(); ++size) add(name.substr(0, size));
  add(std::string(name) + '\0');
  const std::size_t texts = 1 + 2 * name.size() + 1;
  EXPECT_EQ(lows.size(), texts);
  EXPECT_EQ(highs.size(), texts);
}

// The hash of a text does not depend on what follows it in memory.
TEST(HashCodesTest, ReadsNothingPastTheText) {
  const std::string a = "abcdefghijk-one";
  const std::string b = "abcdefghijk-two";
  for (std::size_t size = 0; size <= 11; ++size) {
    EXPECT_EQ(HashCodes(TextView(a.data(), size)), HashCodes(TextView(b.data(), size))) << size;
  }
}

// A padded text, read a whole word at a time, hashes as the same codes do
// without padding, at every length and whatever follows them.
TEST(HashCodesTest, PaddedTextsHashAsTheirCodes) {
  TextArena texts;
  const std::string codes = "LPDSETVALUEOFTHEVERYLONGFUNCTIONNAME1234";
  for (std::size_t size = 0; size <= codes.size(); ++size) {
    const PaddedText padded = texts.Keep({TextView(codes.data(), size), "tail"}).Prefix(size);
    EXPECT_EQ(HashCodes(padded), HashCodes(padded.view())) << size;
    EXPECT_EQ(HashEnds(padded), HashEnds(padded.view())) << size;
  }
}

// The filters' hash reads a text's first and last eight codes and its
// length, nothing past its end, and tells apart texts that differ there.
TEST(HashEndsTest, FirstAndLastCodesAndTheLengthCount) {
  const std::string a = "abcdefghijk-one";
  const std::string b = "abcdefghijk-two";
  for (std::size_t size = 0; size <= 11; ++size) {
    EXPECT_EQ(HashEnds(TextView(a.data(), size)), HashEnds(TextView(b.data(), size))) << size;
  }
  const std::string name = "LPDSETVALUEOFTHEVERYLONGFUNCTIONNAME1234";
  std::set<std::uint64_t> hashes = {HashEnds(name)};
  for (std::size_t at : {std::size_t{0}, std::size_t{7}, name.size() - 8, name.size() - 1}) {
    std::string other = name;
    other[at] = static_cast<char>(other[at] ^ 1);
    hashes.insert(HashEnds(other));
  }
  for (std::size_t size = 0; size < name.size(); ++size) hashes.insert(HashEnds(name.substr(0, size)));
  EXPECT_EQ(hashes.size(), 1 + 4 + name.size());
  // Up to 16 codes, every code counts (the pointer types' table relies on it).
  const std::string shorter = name.substr(0, 16);
  std::set<std::uint64_t> highs = {HashEnds(shorter) >> 32};
  for (std::size_t at = 0; at < shorter.size(); ++at) {
    std::string other = shorter;
    other[at] = static_cast<char>(other[at] ^ 1);
    highs.insert(HashEnds(other) >> 32);
  }
  EXPECT_EQ(highs.size(), 1 + shorter.size());
}

}  // namespace
}  // namespace quillstem
