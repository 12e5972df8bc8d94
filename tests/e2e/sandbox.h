// A fresh folder holding a copy of the converter, as a user would set it up,
// and a second folder to start it from.
#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "process.h"

namespace e2e {

// The program under test: the native build, or the Windows build under Wine.
struct Converter {
  std::filesystem::path executable;
  std::optional<std::filesystem::path> winePrefix;
  std::filesystem::path wineLoader = "wine";
  // The Windows program HeldFile runs; only under Wine.
  std::optional<std::filesystem::path> fileHolder;

  bool UnderWine() const { return winePrefix.has_value(); }
  // What the completion notice leaves on standard error: the native stand-in
  // prints a line; under headless Wine the box cannot show and leaves nothing.
  std::string NoticeStderr() const;
  // Console bytes as they arrive: Windows text mode turns each CR LF into
  // CR CR LF.
  std::string ConsoleBytes(std::string_view written) const;
};

// Set once by main() from the command line.
const Converter& TheConverter();
void SetConverter(Converter converter);

class Sandbox {
 public:
  // `folderName` names the folder the program is copied into.
  explicit Sandbox(std::string_view folderName = "program");
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  const std::filesystem::path& root() const { return root_; }
  const std::filesystem::path& programFolder() const { return programFolder_; }
  const std::filesystem::path& launchFolder() const { return launchFolder_; }
  std::filesystem::path programPath() const;

  void WriteDeclarations(const std::string& bytes) const;
  std::string ReadOutput(std::string_view name) const;

  // Starts the program from the launch folder; `request` may set the stdout
  // target, the user or extra environment, and its `argv` a command that the
  // program is started through (strace, say). A `program` path overrides the
  // copy in the program folder (a symbolic link to it, say).
  ProcessResult Run(ProcessRequest request = {}, std::optional<std::filesystem::path> program = std::nullopt) const;
  // Starts the Windows build as Explorer does on a double-click, through
  // Wine's `start /wait /unix`: the program gets no standard handles at all.
  ProcessResult RunWithoutStandardHandles() const;

 private:
  std::filesystem::path root_;
  std::filesystem::path programFolder_;
  std::filesystem::path launchFolder_;
};

// A file held open by another Windows program (under Wine), with the access
// it takes and what it shares, as an editor or a build tool holds one, until
// the HeldFile goes out of scope.
class HeldFile {
 public:
  // `access` is "read" or "write", `share` "none", "read", "write" or
  // "read-write". Returns once the file is held.
  HeldFile(const Sandbox& sandbox, const std::filesystem::path& file, std::string_view access, std::string_view share);
  ~HeldFile();
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  // Lets go of the file; what the holder said and how it ended.
  ProcessResult Release();

 private:
  std::filesystem::path release_;
  std::future<ProcessResult> holder_;
};

inline constexpr std::string_view kDeclarationsName = "quillstem.decls";
inline constexpr std::string_view kGlueName = "quillstemlib.cpp";
inline constexpr std::string_view kBindingName = "quillstem.monkey";

}  // namespace e2e
