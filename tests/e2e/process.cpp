/*
 * Runs a program in a forked child and gathers its exit status and output. RunProcess creates the
 * capture folder before forking; the child rewires its streams in ExecChild and becomes the
 * program, while the parent polls until it ends or the deadline passes. The parent then reads the
 * files back, which must happen before CaptureFiles goes out of scope and deletes them.
 */
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

// Output goes to files rather than pipes: no reader thread, and nothing can
// block a child that writes more than a pipe holds.
struct CaptureFiles {
  std::filesystem::path folder;
  std::filesystem::path out;
  std::filesystem::path err;

  CaptureFiles() {
    // mkdtemp replaces the X's in place, so the folder's real name is known only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "qs-capture-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder = pattern;
    out = folder / "stdout";
    err = folder / "stderr";
  }
  ~CaptureFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

// The writing end of a pipe nobody will ever read.
int BrokenPipe() {
  int ends[2];
  if (pipe(ends) != 0) _exit(126);
  // With no reader left, a write raises SIGPIPE, or fails with EPIPE where that signal is ignored.
  close(ends[0]);
  return ends[1];
}

// Never returns to the caller's code: a failed setup step that is checked ends the child with 126,
// a failed exec with 127.
[[noreturn]] void ExecChild(const ProcessRequest& request, const CaptureFiles& capture) {
  for (const auto& [name, value] : request.environment) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  const int devNull = open("/dev/null", O_RDONLY);
  dup2(devNull, STDIN_FILENO);
  const int err =
      request.stderrBrokenPipe ? BrokenPipe() : open(capture.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  dup2(err, STDERR_FILENO);
  switch (request.stdoutTarget) {
    case StdoutTarget::kCapture:
      dup2(open(capture.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666), STDOUT_FILENO);
      break;
    case StdoutTarget::kDevFull:
      dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
      break;
    case StdoutTarget::kClosed:
      // The child opens nothing after this, so descriptor 1 is still free when the program starts.
      close(STDOUT_FILENO);
      break;
    case StdoutTarget::kBrokenPipe:
      dup2(BrokenPipe(), STDOUT_FILENO);
      break;
  }
  if (request.userId) {
    // The group goes first: once setuid has given up root, setgid would be refused. The capture
    // files are already open by now.
    if (setgid(*request.userId) != 0 || setuid(*request.userId) != 0) _exit(126);
  }
  if (chdir(request.workingDirectory.c_str()) != 0) _exit(126);
  std::vector<char*> argv;
  for (const std::string& arg : request.argv) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // A relative program path containing a slash resolves against the new working directory.
  execvp(argv[0], argv.data());
  _exit(127);
}

}  // namespace

ProcessResult RunProcess(const ProcessRequest& request) {
  const CaptureFiles capture;
  if (request.userId) {
    // mkdtemp makes the folder accessible to its owner only, which would shut out the other user.
    std::filesystem::permissions(capture.folder, std::filesystem::perms::all);
  }
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) ExecChild(request, capture);

  ProcessResult result;
  const auto deadline = std::chrono::steady_clock::now() + request.timeout;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      // Reaps the killed child so that no zombie stays behind.
      waitpid(child, &status, 0);
      result.timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // exit(3) gives 3; death by a signal keeps the default -1.
  if (!result.timedOut && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (std::filesystem::exists(capture.out)) result.stdoutBytes = ReadBytes(capture.out);
  if (std::filesystem::exists(capture.err)) result.stderrBytes = ReadBytes(capture.err);
  return result;
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  // An empty file sets failbit on `bytes`, yet str() still returns an empty string.
  bytes << in.rdbuf();
  return bytes.str();
}

// Replaces existing content; empty `bytes` still creates the file, which HeldFile::Release relies
// on.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace e2e
