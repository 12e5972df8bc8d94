// Holds a file open inside Wine, as another Windows program (an editor, a
// build tool) would, until told to let go:
//   file_holder.exe read|write none|read|write|read-write FILE READY RELEASE
// The first word is the access the holder takes, the second what it shares
// with others. Once FILE is open it creates READY; it lets go when RELEASE
// appears, or after two minutes. Built for 32-bit Windows, which both the
// 64-bit and the 32-bit Wine prefixes run.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

DWORD ShareMode(const char* share) {
  DWORD mode = 0;
  if (std::strstr(share, "read") != nullptr) mode |= FILE_SHARE_READ;
  if (std::strstr(share, "write") != nullptr) mode |= FILE_SHARE_WRITE;
  return mode;
}

bool Exists(const char* name) { return GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: file_holder.exe read|write none|read|write|read-write FILE READY RELEASE\n", stderr);
    return 2;
  }
  const DWORD access = std::strcmp(argv[1], "write") == 0 ? GENERIC_WRITE : GENERIC_READ;
  HANDLE const file =
      CreateFileA(argv[3], access, ShareMode(argv[2]), nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "cannot open %s: error %lu\n", argv[3], GetLastError());
    return 1;
  }
  HANDLE const ready = CreateFileA(argv[4], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (ready == INVALID_HANDLE_VALUE) return 1;
  CloseHandle(ready);
  for (DWORD waited = 0; !Exists(argv[5]); waited += 10) {
    if (waited >= 120000) return 3;
    Sleep(10);
  }
  CloseHandle(file);
  return 0;
}
