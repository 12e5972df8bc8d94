// The native stand-in: /proc/self/exe for the executable, chdir, and the
// completion notice as a line on standard error, since there is no message
// box to show.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <string>

#include "platform/executable_folder.h"
#include "platform/platform.h"

namespace quillstem::platform {

namespace {

std::string ReadExecutableLink() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < path.size()) {
      path.resize(static_cast<std::size_t>(length));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

void GuardStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    // Opened the wrong way round on purpose: input that cannot be read,
    // output that cannot be written. open() takes the lowest free number,
    // which is `stream` itself.
    static_cast<void>(open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY));
  }
}

void EnterExecutableFolder() {
  const std::string path = ReadExecutableLink();
  std::string folder = ExecutableFolder(path);
  // The root is the one folder the slash-cutting rule cannot name.
  if (folder.empty() && path.starts_with('/')) folder.push_back('/');
  if (!folder.empty()) static_cast<void>(chdir(folder.c_str()));
}

std::optional<std::uint64_t> RegularFileSize(std::FILE* file) {
  struct stat status {};
  if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(status.st_size);
}

void ShowCompletionNotice(TextView notice) {
  std::string line = "quillstem2monkey: ";
  line.append(ToUtf8(notice)).append("\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace quillstem::platform
