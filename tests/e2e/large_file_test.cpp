// A declarations file far larger than any buffer or block of memory the
// converter starts with, and than the memory it takes from the heap before
// it turns to huge pages on Linux: every record must come out whole and in
// order.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures.h"
#include "sandbox.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 200000;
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

std::string LargeDeclarations(int records = kRecords) {
  std::string declarations = ".lib \"quillstem.dll\"\r\n";
  for (int i = 0; i < records; ++i) declarations += Renamed("dxSetValue%(handle%, value#):\"dSetValue\"\r\n", i);
  return declarations;
}

void ExpectEveryRecord(const Sandbox& sandbox, const ProcessResult& result) {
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

TEST(LargeFile, EveryRecordArrivesWholeAndInOrder) {
  const Sandbox sandbox;
  sandbox.WriteDeclarations(LargeDeclarations());
  ExpectEveryRecord(sandbox, sandbox.Run());
}

// Two runs in one folder at once (a double-click too many, a build script
// started twice), the second on an edited declarations file: the second
// waits until the first has finished writing, so the files end up whole as
// one of the runs leaves them, not cut or interleaved by the other's writes.
TEST(LargeFile, SecondRunWaitsForTheFirstToFinishWriting) {
  const Sandbox sandbox;
  // Wine takes a few tenths of a second to start the second run; the first
  // must still be writing by then (0.6 s for this many records).
  sandbox.WriteDeclarations(LargeDeclarations(TheConverter().UnderWine() ? 400000 : kRecords));
  const fs::path glue = sandbox.programFolder() / kGlueName;
  std::future<ProcessResult> first = std::async(std::launch::async, [&] { return sandbox.Run(); });
  // Once the first run is writing (it has read its input, then), the file is
  // replaced as an editor saves it, a new file renamed into place, and the
  // second run reads the new one.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const auto writing = [&] {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(glue, missing);
    return !missing && size > 0;
  };
  while (!writing() && std::chrono::steady_clock::now() < deadline &&
         first.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
  }
  const std::string edited = CaseFile(kOneRecord, kDeclarationsName);
  WriteBytes(sandbox.programFolder() / "edited", edited);
  fs::rename(sandbox.programFolder() / "edited", sandbox.programFolder() / kDeclarationsName);
  const ProcessResult second = sandbox.Run();
  const ProcessResult firstResult = first.get();

  for (const ProcessResult& result : {firstResult, second}) {
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.stdoutBytes, "");
    EXPECT_EQ(result.stderrBytes, TheConverter().NoticeStderr());
  }
  ExpectSameBytes(sandbox.ReadOutput(kGlueName), CaseFile(kOneRecord, kGlueName));
  ExpectSameBytes(sandbox.ReadOutput(kBindingName), CaseFile(kOneRecord, kBindingName));
  EXPECT_EQ(sandbox.ReadOutput(kDeclarationsName), edited);
}

}  // namespace
}  // namespace e2e
