// A declarations file far larger than any buffer or block of memory the
// converter starts with: every record must come out whole and in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures.h"
#include "sandbox.h"

namespace e2e {
namespace {

constexpr int kRecords = 50000;
constexpr std::string_view kOneRecord = "one_record";

// The one_record case declares dxSetValue; record i here declares
// dxSetValue<i>, so each of its lines is that case's line renamed.
std::string Renamed(std::string_view line, int i) {
  std::string renamed;
  const std::string number = std::to_string(i);
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t lower = line.find("SetValue", at);
    const std::size_t upper = line.find("SETVALUE", at);
    const std::size_t found = std::min(lower, upper);
    renamed.append(line.substr(at, found - at));
    if (found == std::string_view::npos) break;
    renamed.append(line.substr(found, 8)).append(number);
    at = found + 8;
  }
  return renamed;
}

// `output` cut at each of `recordParts`, in order: the parts that do not
// depend on the records.
std::vector<std::string> FixedParts(const std::string& output, const std::vector<std::string_view>& recordParts) {
  std::vector<std::string> fixed;
  std::size_t from = 0;
  for (std::string_view part : recordParts) {
    const std::size_t at = output.find(part, from);
    EXPECT_NE(at, std::string::npos) << "not in the " << kOneRecord << " case: " << part;
    if (at == std::string::npos) return {};
    fixed.push_back(output.substr(from, at - from));
    from = at + part.size();
  }
  fixed.push_back(output.substr(from));
  return fixed;
}

// The one-record output with every record part repeated for each record.
std::string Expected(std::string_view outputName, const std::vector<std::string_view>& recordParts) {
  const std::vector<std::string> fixed = FixedParts(CaseFile(kOneRecord, outputName), recordParts);
  if (fixed.empty()) return {};
  std::string expected = fixed[0];
  for (std::size_t part = 0; part < recordParts.size(); ++part) {
    for (int i = 0; i < kRecords; ++i) expected += Renamed(recordParts[part], i);
    expected += fixed[part + 1];
  }
  return expected;
}

// Compared as a whole, but reported by size and first difference: the files
// are megabytes long.
void ExpectSameBytes(const std::string& actual, const std::string& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  const auto difference = std::mismatch(actual.begin(), actual.end(), expected.begin()).first;
  EXPECT_TRUE(difference == actual.end()) << "first difference at byte " << difference - actual.begin();
}

TEST(LargeFile, EveryRecordArrivesWholeAndInOrder) {
  std::string declarations = ".lib \"quillstem.dll\"\r\n";
  for (int i = 0; i < kRecords; ++i) declarations += Renamed("dxSetValue%(handle%, value#):\"dSetValue\"\r\n", i);
  const Sandbox sandbox;
  sandbox.WriteDeclarations(declarations);

  const ProcessResult result = sandbox.Run();
  ASSERT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.stdoutBytes, "");
  EXPECT_EQ(result.stderrBytes, TheConverter().NoticeStderr());

  const std::vector<std::string_view> glueRecordParts = {
      "BBDECL typedef int (__stdcall *LPDSETVALUE)( int handle,float value );\r\n",
      "LPDSETVALUE dxSetValue;\r\n",
      "\t\tdxSetValue = (LPDSETVALUE)GetProcAddress ((HMODULE)QS_DLL, \"dSetValue\");\r\n\r\n"
      "\t\tif (dxSetValue == NULL)\r\n\t\t{\r\n"
      "\t\t\tcout << \"Function dxSetValue (\\\"dSetValue\\\") declared but not found in DLL!\\n\";\r\n"
      "\t\t}\r\n\r\n",
  };
  ExpectSameBytes(sandbox.ReadOutput(kGlueName), Expected(kGlueName, glueRecordParts));
  ExpectSameBytes(sandbox.ReadOutput(kBindingName),
                  Expected(kBindingName, {"\tFunction dxSetValue:Int (handle:Int, value:Float)\r\n"}));
}

}  // namespace
}  // namespace e2e
