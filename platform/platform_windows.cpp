// Windows: the executable's path from the loader, the completion notice as a
// message box that gives the keyboard focus back afterwards, and the console
// lines of a launch without standard output as a message box of their own.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/executable_folder.h"
#include "platform/platform.h"

namespace quillstem::platform {

namespace {

// Both boxes carry the program's name, so a user can tell what showed them.
constexpr TextView kBoxCaption = "quillstem2monkey";

// Each code becomes the wide character of the same value.
std::wstring Widened(TextView text) {
  std::wstring wide(text.size(), L'\0');
  std::transform(text.begin(), text.end(), wide.begin(),
                 [](char code) { return static_cast<wchar_t>(static_cast<unsigned char>(code)); });
  return wide;
}

// The buffer grows until the whole path fits: folders may be longer than
// MAX_PATH.
std::wstring ModuleFileName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD capacity = static_cast<DWORD>(path.size());
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), capacity);
    if (length == 0) return {};
    if (length < capacity) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

bool IsNtBased() { return (GetVersion() & 0x80000000u) == 0; }

void ShowMessageBox(TextView text, UINT style) {
  if (IsNtBased()) {
    MessageBoxW(GetActiveWindow(), Widened(text).c_str(), Widened(kBoxCaption).c_str(), style);
  } else {
    MessageBoxA(GetActiveWindow(), Text(text).c_str(), Text(kBoxCaption).c_str(), style);
  }
}

std::optional<FileIdentity> Identity(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file, &information)) return std::nullopt;
  return FileIdentity{information.dwVolumeSerialNumber,
                      (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

// Asking for the attributes alone never meets another handle's share mode.
std::optional<FileIdentity> IdentityOf(const Text& name) {
  HANDLE const file =
      CreateFileA(name.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<FileIdentity> identity = Identity(file);
  CloseHandle(file);
  return identity;
}

bool IsTaken(const std::optional<FileIdentity>& identity, std::span<const FileIdentity> taken) {
  return identity && std::find(taken.begin(), taken.end(), *identity) != taken.end();
}

// Shared for reading only: while this run writes the file, no other run can
// open it for writing, and it keeps retrying until this one closes it. A
// file this run holds itself (the other output under a second name) is
// given up at once: waiting for it would never end.
// The names are plain ASCII, so the narrow call serves every Windows.
HANDLE OpenForWritingAlone(const Text& name, std::span<const FileIdentity> taken) {
  // Unsigned differences stay right across the counter's wrap.
  const DWORD start = GetTickCount();
  for (;;) {
    HANDLE const file = CreateFileA(name.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_SHARING_VIOLATION) return file;
    if (IsTaken(IdentityOf(name), taken)) return INVALID_HANDLE_VALUE;
    if (GetTickCount() - start >= DWORD{kOutputWaitSeconds} * 1000u) return INVALID_HANDLE_VALUE;
    Sleep(10);
  }
}

}  // namespace

// The C runtime never hands a standard stream's number to a file opened later.
void GuardStandardStreams() {}

// A windowed program gets standard handles only when its launcher passes them
// on (a redirection, a pipe): Explorer passes none, and the handle is null.
// The C runtime then marks stdout as having no descriptor (-2), and writes to
// it fail. A handle of unknown type leads nowhere a user could read either.
bool HasStandardOutput() {
  HANDLE const handle = GetStdHandle(STD_OUTPUT_HANDLE);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  if (GetFileType(handle) == FILE_TYPE_UNKNOWN) return false;
  return _fileno(stdout) >= 0;
}

// Large pages need a privilege that ordinary users lack.
std::pmr::memory_resource& LongLivedMemory() { return *std::pmr::new_delete_resource(); }

void EnterExecutableFolder() { SetCurrentDirectoryW(ExecutableFolder(ModuleFileName()).c_str()); }

// Windows opens no pipe by a name in the folder, so nothing here can block.
std::optional<ReadableFile> OpenRegularFileForReading(TextView name) {
  std::FILE* const stream = std::fopen(Text(name).c_str(), "rb");
  if (stream == nullptr) return std::nullopt;
  struct _stat64 status {};
  if (_fstat64(_fileno(stream), &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) {
    std::fclose(stream);
    return std::nullopt;
  }
  return ReadableFile{stream, static_cast<std::uint64_t>(status.st_size),
                      Identity(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))))};
}

std::optional<WritableFile> OpenOutputExclusively(TextView name, std::span<const FileIdentity> taken) {
  // Opened without emptying: it may be the input under another name, and a
  // file written over in place costs less than one emptied first.
  HANDLE const file = OpenForWritingAlone(Text(name), taken);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  // Only a file on disk has contents to lose or to empty; a device such as
  // NUL is written as it is.
  const bool onDisk = GetFileType(file) == FILE_TYPE_DISK;
  const std::optional<FileIdentity> identity = Identity(file);
  if (onDisk && IsTaken(identity, taken)) {
    CloseHandle(file);
    return std::nullopt;
  }
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
  if (descriptor == -1) {
    CloseHandle(file);
    return std::nullopt;
  }
  std::FILE* const stream = _fdopen(descriptor, "wb");
  if (stream == nullptr) {
    _close(descriptor);
    return std::nullopt;
  }
  return WritableFile{stream, identity, onDisk};
}

// Once the stream is flushed, the handle's position is the end of the bytes
// written.
bool CutAtWrittenEnd(std::FILE* stream) {
  if (std::fflush(stream) != 0) return false;
  HANDLE const file = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  LARGE_INTEGER end{};
  LARGE_INTEGER size{};
  if (!SetFilePointerEx(file, LARGE_INTEGER{}, &end, FILE_CURRENT) || !GetFileSizeEx(file, &size)) return false;
  return size.QuadPart == end.QuadPart || SetEndOfFile(file);
}

// One line of the box per console line; a message box breaks its text at
// each line feed.
void ShowConsoleLines(std::span<const Text> lines) {
  Text text;
  for (const Text& line : lines) {
    if (&line != lines.data()) text.push_back('\n');
    text.append(line);
  }
  ShowMessageBox(text, MB_OK | MB_ICONWARNING);
}

void ShowCompletionNotice(TextView notice) {
  HWND const focus = GetFocus();
  ShowMessageBox(notice, MB_OK | MB_ICONINFORMATION | MB_TOPMOST);
  SetFocus(focus);
}

}  // namespace quillstem::platform
