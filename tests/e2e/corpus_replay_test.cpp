// The fuzzer's seed corpus, run through the real program: what the fuzzer
// checks in memory must hold where users meet it, with real files, streams
// and process exits (and, in the sanitizer build, under the sanitizers).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures.h"
#include "sandbox.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = QUILLSTEM_FUZZ_CORPUS;

std::vector<fs::path> CorpusFiles() {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool StartsWith(const std::string& text, std::string_view start) { return text.starts_with(start); }
bool EndsWith(const std::string& text, std::string_view end) { return text.ends_with(end); }

class CorpusReplay : public testing::Test {
 public:
  explicit CorpusReplay(fs::path input) : input_(std::move(input)) {}
  void TestBody() override;

 private:
  fs::path input_;
};

// No exact outputs are known for a corpus file, but every run must end in
// one of the program's ways and leave files that fit that way.
void CorpusReplay::TestBody() {
  const Sandbox sandbox;
  const std::string declarations = ReadBytes(input_);
  sandbox.WriteDeclarations(declarations);
  ProcessRequest request;
  request.timeout = std::chrono::seconds(30);
  const ProcessResult result = sandbox.Run(request);

  ASSERT_FALSE(result.timedOut);
  for (const char* report : {"Sanitizer", "runtime error"}) {
    EXPECT_EQ(result.stderrBytes.find(report), std::string::npos) << result.stderrBytes;
  }
  EXPECT_EQ(ReadBytes(sandbox.programFolder() / kDeclarationsName), declarations) << "input was modified";

  const fs::path gluePath = sandbox.programFolder() / kGlueName;
  const fs::path modulePath = sandbox.programFolder() / kBindingName;
  const std::string gluePreamble = CaseFile("no_declarations_file", kGlueName);
  const std::string modulePreamble = CaseFile("no_declarations_file", kBindingName);
  if (result.exitStatus == 255) {
    const bool parserError =
        StartsWith(result.stderrBytes, "Missing brackets in ") || StartsWith(result.stderrBytes, "Unusable name in ");
    EXPECT_TRUE(parserError || StartsWith(result.stderrBytes, "Unimplemented type: ")) << result.stderrBytes;
    // A parser error comes before the outputs are opened, a mapping error
    // after their preambles.
    if (parserError) {
      EXPECT_FALSE(fs::exists(gluePath) || fs::exists(modulePath));
    }
    if (fs::exists(gluePath)) {
      EXPECT_TRUE(StartsWith(ReadBytes(gluePath), gluePreamble));
    }
    if (fs::exists(modulePath)) {
      EXPECT_TRUE(StartsWith(ReadBytes(modulePath), modulePreamble));
    }
    return;
  }
  ASSERT_EQ(result.exitStatus, 0) << result.stderrBytes;
  ASSERT_TRUE(fs::exists(gluePath) && fs::exists(modulePath));
  const std::string glue = ReadBytes(gluePath);
  const std::string module = ReadBytes(modulePath);
  const bool quiet =
      EndsWith(result.stdoutBytes, TheConverter().ConsoleBytes(CaseFile("no_declarations_file", "expected.stdout")));
  if (quiet) {
    EXPECT_EQ(result.stderrBytes, "");
    EXPECT_EQ(glue, gluePreamble);
    EXPECT_EQ(module, modulePreamble);
    return;
  }
  EXPECT_EQ(result.stderrBytes, TheConverter().NoticeStderr());
  const std::string oneRecordGlue = CaseFile("one_record", kGlueName);
  const std::string glueTail = oneRecordGlue.substr(oneRecordGlue.find("BBDECL void FreeDLL ()"));
  // String results' wrappers, where there are any, follow the string helper
  // that otherwise ends the file.
  const std::size_t tail = glue.rfind(glueTail);
  const std::string afterTail = tail == std::string::npos ? "" : glue.substr(tail + glueTail.size());
  EXPECT_TRUE(StartsWith(glue, gluePreamble) && tail != std::string::npos) << glue;
  EXPECT_TRUE(afterTail.empty() ||
              (StartsWith(afterTail, "\r\nString qs_String (LPCTSTR text)\r\n") && EndsWith(afterTail, "}\r\n")))
      << afterTail;
  EXPECT_TRUE(StartsWith(module, modulePreamble) && EndsWith(module, "\r\nPublic\r\n")) << module;
}

const bool kRegistered = [] {
  for (const fs::path& input : CorpusFiles()) {
    // A dash would split a test filter in two.
    std::string name = input.stem().string();
    std::replace(name.begin(), name.end(), '-', '_');
    testing::RegisterTest("CorpusReplay", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [input]() -> testing::Test* { return new CorpusReplay(input); });
  }
  return true;
}();

}  // namespace
}  // namespace e2e
