#include "sandbox.h"

#include <stdlib.h>

#include <stdexcept>

namespace e2e {

namespace fs = std::filesystem;

namespace {
Converter& ConverterSlot() {
  static Converter converter;
  return converter;
}
}  // namespace

std::string Converter::NoticeStderr() const { return UnderWine() ? "" : "quillstem2monkey: Monkey conversion done!\n"; }

std::string Converter::ConsoleBytes(std::string_view written) const {
  if (!UnderWine()) return std::string(written);
  std::string translated;
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] == '\r' && i + 1 < written.size() && written[i + 1] == '\n') translated += '\r';
    translated += written[i];
  }
  return translated;
}

const Converter& TheConverter() { return ConverterSlot(); }
void SetConverter(Converter converter) { ConverterSlot() = std::move(converter); }

Sandbox::Sandbox(std::string_view folderName) {
  std::string pattern = (fs::temp_directory_path() / "qs-e2e-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  programFolder_ = root_ / folderName;
  launchFolder_ = root_ / "elsewhere";
  fs::create_directories(programFolder_);
  fs::create_directories(launchFolder_);
  fs::copy_file(TheConverter().executable, programPath());
}

Sandbox::~Sandbox() {
  std::error_code ignored;
  fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(root_, ignored);
}

fs::path Sandbox::programPath() const { return programFolder_ / TheConverter().executable.filename(); }

void Sandbox::WriteDeclarations(const std::string& bytes) const {
  WriteBytes(programFolder_ / kDeclarationsName, bytes);
}

std::string Sandbox::ReadOutput(std::string_view name) const { return ReadBytes(programFolder_ / name); }

namespace {

ProcessResult RunFrom(const fs::path& folder, ProcessRequest request) {
  const Converter& converter = TheConverter();
  request.workingDirectory = folder;
  if (converter.UnderWine()) {
    request.environment.emplace("WINEPREFIX", converter.winePrefix->string());
    request.environment.emplace("WINEDEBUG", "-all");
    // Headless: the message box cannot show, and the run goes on at once.
    request.environment.emplace("DISPLAY", std::nullopt);
    request.environment.emplace("WAYLAND_DISPLAY", std::nullopt);
  }
  return RunProcess(request);
}

}  // namespace

ProcessResult Sandbox::Run(ProcessRequest request, std::optional<fs::path> program) const {
  const Converter& converter = TheConverter();
  const std::string path = (program ? *program : programPath()).string();
  std::vector<std::string> argv = std::move(request.argv);
  if (converter.UnderWine()) argv.push_back(converter.wineLoader.string());
  argv.push_back(path);
  request.argv = std::move(argv);
  return RunFrom(launchFolder_, std::move(request));
}

namespace {

// A path as a Windows program under Wine names it: Wine's drive Z: is the
// POSIX root.
std::string WindowsPath(const fs::path& path) { return "Z:" + path.string(); }

}  // namespace

HeldFile::HeldFile(const Sandbox& sandbox, const fs::path& file, std::string_view access, std::string_view share) {
  const Converter& converter = TheConverter();
  if (!converter.UnderWine() || !converter.fileHolder) {
    throw std::logic_error("a file is held by a Windows program: run under Wine with --file-holder");
  }
  const fs::path ready = sandbox.root() / "holder-ready";
  release_ = sandbox.root() / "holder-release";
  fs::remove(ready);
  fs::remove(release_);
  ProcessRequest request;
  request.argv = {converter.wineLoader.string(),
                  converter.fileHolder->string(),
                  std::string(access),
                  std::string(share),
                  WindowsPath(file),
                  WindowsPath(ready),
                  WindowsPath(release_)};
  request.timeout = std::chrono::seconds(300);
  holder_ =
      std::async(std::launch::async, [folder = sandbox.launchFolder(), request] { return RunFrom(folder, request); });
  // Wine takes a second or two to start a program, many more on a loaded
  // machine.
  while (!fs::exists(ready)) {
    if (holder_.wait_for(std::chrono::milliseconds(20)) == std::future_status::ready) {
      const ProcessResult result = holder_.get();
      throw std::runtime_error("the file holder ended before it held " + file.string() + ": " + result.stderrBytes);
    }
  }
}

// A holder never told to let go still ends, after its two minutes.
HeldFile::~HeldFile() {
  if (!holder_.valid()) return;
  std::error_code ignored;
  std::filesystem::create_directory(release_, ignored);
  holder_.wait();
}

ProcessResult HeldFile::Release() {
  WriteBytes(release_, "");
  return holder_.get();
}

ProcessResult Sandbox::RunWithoutStandardHandles() const {
  const Converter& converter = TheConverter();
  if (!converter.UnderWine()) throw std::logic_error("only the Windows build can be started without standard handles");
  ProcessRequest request;
  // `start` hands the program none of its own handles; with /wait it ends
  // with the program's exit status.
  request.argv = {converter.wineLoader.string(), "start", "/wait", "/unix", programPath().string()};
  // Under a heavy parallel load Wine's `start` now and then fails to start
  // anything: status 1, with "ShellExecuteEx failed: Internal error" or
  // without a word. The converter itself never ends with status 1 (only 0 or
  // 255), so the program never ran then, and another try tests the same
  // thing.
  ProcessResult result;
  for (int attempt = 0; attempt < 3; ++attempt) {
    result = RunFrom(launchFolder_, request);
    const bool startFailed =
        result.exitStatus == 1 || result.stdoutBytes.find("ShellExecuteEx failed") != std::string::npos;
    if (!startFailed) break;
  }
  return result;
}

}  // namespace e2e
