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
#include <chrono>
#include <string>
#include <thread>
#include <vector>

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
// A million records fill some 190 MB that are never given back. Once a run
// has taken more than a few blocks, further large blocks are mapped on a
// huge-page boundary and offered to the kernel for huge pages: interleaved,
// a million lines ran in 0.45 s instead of 0.54 s (medians of 7), with 4,900
// page faults instead of 45,000, for 10 MB more peak memory (192 MB). Before that, every block
// comes from the heap: a huge page is cleared whole when first touched,
// which made a run over 400 records a fifth slower.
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

void GuardStandardStreams() {
  // A write to a pipe nobody reads then fails with EPIPE, which the console
  // and the fatal-error text already handle.
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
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

void EnterExecutableFolder() {
  const std::string path = ReadExecutableLink();
  std::string folder = ExecutableFolder(path);
  // The root is the one folder the slash-cutting rule cannot name.
  if (folder.empty() && path.starts_with('/')) folder.push_back('/');
  if (!folder.empty()) static_cast<void>(chdir(folder.c_str()));
}

std::optional<ReadableFile> OpenRegularFileForReading(TextView name) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come;
  // it must be told apart before anything can block.
  const int descriptor = open(Text(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return std::nullopt;
  }
  // Reads of a regular file never block anyway; the flag only goes so that
  // the stream sees an ordinary descriptor.
  static_cast<void>(fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK));
  std::FILE* const stream = fdopen(descriptor, "rb");
  if (stream == nullptr) {
    close(descriptor);
    return std::nullopt;
  }
  return ReadableFile{stream, static_cast<std::uint64_t>(status.st_size), Identity(status)};
}

std::optional<WritableFile> OpenOutputExclusively(TextView name, std::span<const FileIdentity> taken) {
  // Not O_TRUNC: the file may be the input under another name, or another
  // run's output still being written, and neither may be touched. Not
  // blocking either: a pipe by that name that nobody reads fails to open
  // (ENXIO) instead of holding the run for ever.
  const int descriptor = open(Text(name).c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0) return std::nullopt;
  // A pipe with a reader is written as it always was, waiting when full.
  static_cast<void>(fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK));
  struct stat status {};
  // Only a regular file has contents another run could spoil or that could
  // be emptied; a device such as /dev/null is written as it is.
  const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  const FileIdentity identity = Identity(status);
  if (regular && (std::find(taken.begin(), taken.end(), identity) != taken.end() || !HoldExclusively(descriptor))) {
    close(descriptor);
    return std::nullopt;
  }
  std::FILE* const stream = fdopen(descriptor, "wb");
  if (stream == nullptr) {
    close(descriptor);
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
