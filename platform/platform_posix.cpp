// The native stand-in: /proc/self/exe for the executable, chdir, and the
// completion notice as a line on standard error, since there is no message
// box to show.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <new>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/executable_folder.h"
#include "platform/platform.h"

namespace quillstem::platform {

namespace {

constexpr const char* kExecutableLink = "/proc/self/exe";

// The kernel, too, can run out of memory for a call (ENOMEM): that is no
// verdict on the file or the folder, and must end the run as any other
// allocation that fails does, not pass for a missing or refused file.
void ThrowIfOutOfMemory(int error) {
  if (error == ENOMEM) throw std::bad_alloc();
}

// Closes a descriptor that is of no more use after a call failed, keeping
// that call's errno for what follows.
void CloseKeepingError(int descriptor) {
  const int error = errno;
  close(descriptor);
  errno = error;
}

// The executable's path, from the kernel's link to it. Nothing when the link
// cannot be read (no /proc, or a path of PATH_MAX bytes or more); `error`
// then tells which.
std::optional<std::string> ReadExecutableLink(int& error) {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t length = readlink(kExecutableLink, path.data(), path.size());
    if (length < 0) {
      error = errno;
      ThrowIfOutOfMemory(error);
      return std::nullopt;
    }
    if (static_cast<std::size_t>(length) < path.size()) {
      path.resize(static_cast<std::size_t>(length));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::optional<std::string> ReadWholeFile(const char* name) {
  const int descriptor = open(name, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    ThrowIfOutOfMemory(errno);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t got = read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      CloseKeepingError(descriptor);
      if (got < 0) ThrowIfOutOfMemory(errno);
      return got == 0 ? std::optional(bytes) : std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

// A name as the kernel lists it among a process's mappings: a line feed in
// it stands there as "\012".
std::string UnlistedName(std::string_view listed) {
  std::string name;
  for (std::size_t at = 0; at < listed.size(); ++at) {
    if (listed.substr(at, 4) == "\\012") {
      name.push_back('\n');
      at += 3;
    } else {
      name.push_back(listed[at]);
    }
  }
  return name;
}

// The path of the file the program's own code is mapped from, which the
// kernel lists in /proc/self/maps whatever its length: the link stops at
// PATH_MAX bytes. Each line is "start-end perms offset device inode", blanks,
// then the path.
std::optional<std::string> MappedExecutablePath() {
  const std::optional<std::string> maps = ReadWholeFile("/proc/self/maps");
  if (!maps) return std::nullopt;
  const auto code = reinterpret_cast<std::uintptr_t>(&MappedExecutablePath);
  std::string_view rest = *maps;
  while (!rest.empty()) {
    const std::size_t lineEnd = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, lineEnd);
    rest.remove_prefix(std::min(lineEnd + 1, rest.size()));
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    const auto [startEnd, startError] = std::from_chars(line.data(), line.data() + line.size(), start, 16);
    if (startError != std::errc() || startEnd == line.data() + line.size() || *startEnd != '-') continue;
    const auto [endEnd, endError] = std::from_chars(startEnd + 1, line.data() + line.size(), end, 16);
    if (endError != std::errc() || code < start || code >= end) continue;
    const std::size_t path = line.find('/', static_cast<std::size_t>(endEnd - line.data()));
    if (path == line.npos) return std::nullopt;
    return UnlistedName(line.substr(path));
  }
  return std::nullopt;
}

// Whether `name` in the working directory is the very file that runs.
bool IsRunningExecutable(const std::string& name) {
  struct stat named {};
  struct stat running {};
  return stat(name.c_str(), &named) == 0 && stat(kExecutableLink, &running) == 0 && named.st_dev == running.st_dev &&
         named.st_ino == running.st_ino;
}

// chdir takes at most PATH_MAX bytes; a longer path is entered in steps of
// whole names, each one short enough.
bool EnterFolder(const std::string& folder) {
  if (chdir(folder.c_str()) == 0) return true;
  ThrowIfOutOfMemory(errno);
  if (errno != ENAMETOOLONG) return false;
  constexpr std::size_t kLongestStep = PATH_MAX - 1;
  std::size_t start = 0;
  while (start < folder.size()) {
    std::size_t end = folder.size();
    if (end - start > kLongestStep) {
      end = folder.rfind('/', start + kLongestStep);
      // A single name longer than a step: no folder by that name can exist.
      if (end == folder.npos || end <= start) return false;
    }
    if (chdir(folder.substr(start, end - start).c_str()) != 0) {
      ThrowIfOutOfMemory(errno);
      return false;
    }
    // Every step after the first is relative to the one before.
    start = end;
    while (start < folder.size() && folder[start] == '/') ++start;
  }
  return true;
}

FileIdentity Identity(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// Another run holding the file lets go of it when it closes the file (or
// ends). Polled rather than blocking, so that the wait can end. A file
// system that keeps no locks leaves the file unguarded but still usable.
bool HoldExclusively(int descriptor) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(kOutputWaitSeconds);
  for (;;) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
// Why a name failed to open for reading (errno still says): a regular file
// that is there all the same refused, anything else is no file to read.
ReadFailure WhyNotOpened(const char* name) {
  ThrowIfOutOfMemory(errno);
  if (errno == ENOENT || errno == ENOTDIR) return ReadFailure::kNoFile;
  struct stat status {};
  if (stat(name, &status) != 0) {
    ThrowIfOutOfMemory(errno);
    return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? ReadFailure::kNoFile : ReadFailure::kRefused;
  }
  return S_ISREG(status.st_mode) ? ReadFailure::kRefused : ReadFailure::kNoFile;
}

// An output opened as it is, or created when missing, but never through a
// symbolic link that leads nowhere: O_CREAT alone would create the file it
// points to, wherever that is. O_EXCL refuses any name that is there, such a
// link included; a file another run created between the two tries is
// opened on the second round.
int OpenOrCreate(const char* name) {
  constexpr int kFlags = O_WRONLY | O_NONBLOCK | O_CLOEXEC;
  for (int round = 0; round < 2; ++round) {
    const int existing = open(name, kFlags);
    if (existing >= 0 || errno != ENOENT) return existing;
    const int created = open(name, kFlags | O_CREAT | O_EXCL, 0666);
    if (created >= 0 || errno != EEXIST) return created;
  }
  return -1;
}

// Large files fill hundreds of megabytes that are never given back. Once a
// run has taken more than a few blocks, further large blocks are mapped on a
// huge-page boundary and offered to the kernel for huge pages, which takes
// a tenth of the page faults. Before that, every block comes from the heap:
// a huge page is cleared whole when first touched, which a small run would
// pay for.
class HugePageMemory final : public std::pmr::memory_resource {
  static constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  static constexpr std::size_t kHeapBytes = std::size_t{16} << 20;

  static std::uintptr_t RoundUp(std::uintptr_t value) { return (value + kHugePage - 1) & ~(kHugePage - 1); }
  static bool FromHeap(std::size_t bytes) { return bytes < kHugePage; }

  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    if (FromHeap(bytes) || heapBytes_ < kHeapBytes) {
      heapBytes_ += bytes;
      return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    // One huge page more than needed, so that an aligned stretch fits; the
    // ends outside it are unmapped again.
    const std::uintptr_t size = RoundUp(bytes);
    void* const region = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (region == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(region);
    const std::uintptr_t aligned = RoundUp(start);
    if (aligned != start) munmap(region, aligned - start);
    munmap(reinterpret_cast<void*>(aligned + size), start + kHugePage - aligned);
    void* const block = reinterpret_cast<void*>(aligned);
    // Only advice: without huge pages the block works as any other.
    static_cast<void>(madvise(block, size, MADV_HUGEPAGE));
    mapped_.push_back(block);
    return block;
  }

  void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
    const auto mapped = std::find(mapped_.rbegin(), mapped_.rend(), block);
    if (mapped == mapped_.rend()) return std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    mapped_.erase(std::next(mapped).base());
    munmap(block, RoundUp(bytes));
  }

  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  std::size_t heapBytes_ = 0;
  // The blocks that were mapped, which are unmapped rather than freed. A
  // block given back is nearly always the last one taken.
  std::vector<void*> mapped_;
};

}  // namespace

void RefuseWritesWithoutSignals() {
  // A write to a pipe nobody reads then fails with EPIPE, and one past the
  // file-size limit (RLIMIT_FSIZE) with EFBIG, which the console, the
  // outputs and the fatal-error text already handle. By default either
  // signal ends the process at once: an output written over would keep the
  // earlier run's tail after this run's bytes.
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
  static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
}

void GuardStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    // Opened the wrong way round on purpose: input that cannot be read,
    // output that cannot be written. open() takes the lowest free number,
    // which is `stream` itself.
    static_cast<void>(open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY));
  }
}

// A stream the launcher closed was given a descriptor that refuses bytes,
// so standard output always exists here, and a failed write stays fatal.
bool HasStandardOutput() { return true; }

std::pmr::memory_resource& LongLivedMemory() {
  static HugePageMemory memory;
  return memory;
}

bool EnterExecutableFolder() {
  int error = 0;
  std::optional<std::string> path = ReadExecutableLink(error);
  const bool listed = !path && error == ENAMETOOLONG;
  if (listed) path = MappedExecutablePath();
  if (!path) return false;
  std::string folder = ExecutableFolder(*path);
  // The root is the one folder the slash-cutting rule cannot name.
  if (folder.empty() && path->starts_with('/')) folder.push_back('/');
  if (folder.empty()) return true;
  if (!EnterFolder(folder)) return false;
  // A path read from the list of mappings could have been misread (a name
  // that holds "\012" itself): the folder entered must hold the very file
  // that runs.
  return !listed || IsRunningExecutable(path->substr(path->rfind('/') + 1));
}

ReadOpening OpenRegularFileForReading(TextView name) {
  const Text path(name);
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come;
  // it must be told apart before anything can block.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return {std::nullopt, WhyNotOpened(path.c_str())};
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    CloseKeepingError(descriptor);
    ThrowIfOutOfMemory(errno);
    return {std::nullopt, ReadFailure::kRefused};
  }
  if (!S_ISREG(status.st_mode)) {
    close(descriptor);
    return {std::nullopt, ReadFailure::kNoFile};
  }
  // Reads of a regular file never block anyway; the flag only goes so that
  // the stream sees an ordinary descriptor.
  static_cast<void>(fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK));
  // The stream's own record is allocated: a failure here is nearly always
  // memory running out.
  std::FILE* const stream = fdopen(descriptor, "rb");
  if (stream == nullptr) {
    CloseKeepingError(descriptor);
    ThrowIfOutOfMemory(errno);
    return {std::nullopt, ReadFailure::kRefused};
  }
  return {ReadableFile{stream, static_cast<std::uint64_t>(status.st_size), Identity(status)}};
}

std::optional<WritableFile> OpenOutputExclusively(TextView name, std::span<const FileIdentity> taken) {
  // Not O_TRUNC: the file may be the input under another name, or another
  // run's output still being written, and neither may be touched. Not
  // blocking either: a pipe by that name that nobody reads fails to open
  // (ENXIO) instead of holding the run for ever.
  const int descriptor = OpenOrCreate(Text(name).c_str());
  if (descriptor < 0) {
    ThrowIfOutOfMemory(errno);
    return std::nullopt;
  }
  // A pipe with a reader is written as it always was, waiting when full.
  static_cast<void>(fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK));
  struct stat status {};
  // Only a regular file has contents another run could spoil or that could
  // be emptied; a device such as /dev/null is written as it is.
  const bool known = fstat(descriptor, &status) == 0;
  if (!known && errno == ENOMEM) {
    close(descriptor);
    throw std::bad_alloc();
  }
  const bool regular = known && S_ISREG(status.st_mode);
  const FileIdentity identity = Identity(status);
  if (regular && (std::find(taken.begin(), taken.end(), identity) != taken.end() || !HoldExclusively(descriptor))) {
    close(descriptor);
    return std::nullopt;
  }
  std::FILE* const stream = fdopen(descriptor, "wb");
  if (stream == nullptr) {
    CloseKeepingError(descriptor);
    ThrowIfOutOfMemory(errno);
    return std::nullopt;
  }
  return WritableFile{stream, identity, regular};
}

bool CutAtWrittenEnd(std::FILE* stream) {
  if (std::fflush(stream) != 0) return false;
  const int descriptor = fileno(stream);
  const off_t end = lseek(descriptor, 0, SEEK_CUR);
  struct stat status {};
  if (end < 0 || fstat(descriptor, &status) != 0) return false;
  // A second run over the same declarations writes as many bytes as there
  // were, and then there is nothing to cut.
  return status.st_size == end || ftruncate(descriptor, end) == 0;
}

// Never called: there is always a standard output to say the lines on.
void ShowConsoleLines(std::span<const Text>) {}

void ShowCompletionNotice(TextView notice) {
  std::string line = "quillstem2monkey: ";
  line.append(ToUtf8(notice)).append("\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace quillstem::platform
