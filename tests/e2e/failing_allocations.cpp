// Linked into a test build of the converter, never into the product: it
// makes one chosen allocation of a run fail, as it would with memory
// exhausted, so that the end-to-end test can fail each allocation of a run
// in turn.
//
//   QUILLSTEM_FAIL_ALLOCATION=N       allocation N (counted from 1) fails,
//                                     and only that one; unset or 0: none
//   QUILLSTEM_ALLOCATION_REPORT=PATH  at the end of the run, PATH receives
//                                     "ALLOCATIONS FAILED\n": how many were
//                                     asked for, and 1 when allocation N was
//                                     among them (0 otherwise)
//
// Counting starts in this file's constructor, once the C and C++ run-time
// libraries have set themselves up and before main: their own start-up is
// not the program's to survive. Everything after it is counted, the C
// library's allocations on the program's behalf (a stream's record, made
// while a file is opened) included.
//
// Natively the C allocation calls are replaced, and operator new, which
// takes its memory from malloc, passes through them too: every allocation
// is counted once. Under AddressSanitizer, whose run time owns the C calls,
// operator new is replaced instead, and only the program's own (C++)
// allocations can fail.
//
// Nothing here allocates: the settings are read with getenv, which returns a
// pointer into the environment, and the report is written with plain
// system calls.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

bool armed = false;
unsigned long long asked = 0;
unsigned long long failing = 0;
bool failed = false;
const char* reportPath = nullptr;

// Whether this allocation is the one to fail; counts it.
bool FailsNow() {
  if (!armed) return false;
  ++asked;
  if (asked != failing) return false;
  failed = true;
  return true;
}

unsigned long long ParseCount(const char* text) {
  unsigned long long value = 0;
  for (; text != nullptr && *text >= '0' && *text <= '9'; ++text)
    value = value * 10 + static_cast<unsigned>(*text - '0');
  return value;
}

[[gnu::constructor(101)]] void Arm() {
  failing = ParseCount(std::getenv("QUILLSTEM_FAIL_ALLOCATION"));
  reportPath = std::getenv("QUILLSTEM_ALLOCATION_REPORT");
  armed = true;
}

// Runs as the process ends, after the program's own static objects are gone.
[[gnu::destructor]] void Report() {
  if (reportPath == nullptr) return;
  char text[32];
  char* end = text + sizeof text;
  *--end = '\n';
  *--end = failed ? '1' : '0';
  *--end = ' ';
  unsigned long long value = asked;
  do {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  const int descriptor = open(reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return;
  const std::size_t length = static_cast<std::size_t>(text + sizeof text - end);
  static_cast<void>(write(descriptor, end, length));
  close(descriptor);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)

namespace {

void* Allocate(std::size_t size, std::size_t alignment) {
  if (FailsNow()) return nullptr;
  if (size == 0) size = 1;
  if (alignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) return std::malloc(size);
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  void* const block = Allocate(size, alignment);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

constexpr std::size_t kPlain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kPlain); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kPlain); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }

#else

// glibc's allocator under its other names: the replacements below hand it
// every allocation that does not fail.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

void* Refused() {
  errno = ENOMEM;
  return nullptr;
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) noexcept { return FailsNow() ? Refused() : __libc_malloc(size); }
void* calloc(std::size_t count, std::size_t size) noexcept {
  return FailsNow() ? Refused() : __libc_calloc(count, size);
}
// A failed realloc leaves the block as it was.
void* realloc(void* block, std::size_t size) noexcept { return FailsNow() ? Refused() : __libc_realloc(block, size); }
void free(void* block) noexcept { __libc_free(block); }
void* memalign(std::size_t alignment, std::size_t size) noexcept {
  return FailsNow() ? Refused() : __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  return FailsNow() ? Refused() : __libc_memalign(alignment, size);
}
int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  if (FailsNow()) return ENOMEM;
  void* const got = __libc_memalign(alignment, size);
  if (got == nullptr) return ENOMEM;
  *block = got;
  return 0;
}

}  // extern "C"

#endif
