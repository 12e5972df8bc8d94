// Windows: the executable's path from the loader, the completion notice as a
// message box that gives the keyboard focus back afterwards, and the console
// lines of a launch without standard output as a message box of their own.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <optional>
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

bool IsNtBased() { return (GetVersion() & 0x80000000u) == 0; }

// Memory running out, in the C runtime (errno) or in the system (the last
// error), is no verdict on the file or the folder a call was given: it ends
// the run as any other allocation that fails does.
void ThrowIfOutOfMemory(int error) {
  if (error == ENOMEM) throw std::bad_alloc();
}
void ThrowIfSystemOutOfMemory(DWORD error) {
  if (error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY) throw std::bad_alloc();
}

// The executable's full path: the buffer grows until the whole path fits,
// since folders may be longer than MAX_PATH. Nothing when the loader cannot
// tell it. A path fills the buffer when cut short (without an ending zero
// on XP), so only a shorter one is whole.
template <typename Char>
std::optional<std::basic_string<Char>> ModuleFileName(DWORD(WINAPI* moduleFileName)(HMODULE, Char*, DWORD)) {
  // The longest path Windows knows is 32,767 characters.
  constexpr std::size_t kLongestPath = 1 << 15;
  std::basic_string<Char> path(MAX_PATH, Char{});
  for (;;) {
    const DWORD capacity = static_cast<DWORD>(path.size());
    const DWORD length = moduleFileName(nullptr, path.data(), capacity);
    if (length == 0) {
      ThrowIfSystemOutOfMemory(GetLastError());
      return std::nullopt;
    }
    if (length < capacity) {
      path.resize(length);
      return path;
    }
    if (path.size() > kLongestPath) return std::nullopt;
    path.resize(path.size() * 2);
  }
}

// A path with no folder in it names nowhere to go: the working directory
// stays where it is.
template <typename Char>
bool EnterFolderOf(const std::optional<std::basic_string<Char>>& path, BOOL(WINAPI* setCurrentDirectory)(const Char*)) {
  if (!path) return false;
  const std::basic_string<Char> folder = ExecutableFolder(*path);
  if (folder.empty() || setCurrentDirectory(folder.c_str())) return true;
  ThrowIfSystemOutOfMemory(GetLastError());
  return false;
}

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

// Why a name failed to open for reading (errno still says): a folder
// refuses as a file held by another program does, so the name's attributes
// tell them apart. Attributes that cannot be had for a name that is there
// (a file held so that not even they can be read) mean a file that refused.
ReadFailure WhyNotOpened(const Text& name) {
  ThrowIfOutOfMemory(errno);
  if (errno == ENOENT) return ReadFailure::kNoFile;
  const DWORD attributes = GetFileAttributesA(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    ThrowIfSystemOutOfMemory(error);
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadFailure::kNoFile
                                                                          : ReadFailure::kRefused;
  }
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0 ? ReadFailure::kNoFile
                                                                                : ReadFailure::kRefused;
}

// An output opened as it is, or created when missing, but never through a
// symbolic link that leads nowhere: opened with OPEN_ALWAYS, such a link
// creates the file it points to, wherever that is. CREATE_NEW refuses any
// name that is there, such a link included; a file another run created
// between the two tries is opened on the second round.
HANDLE OpenOrCreate(const Text& name) {
  constexpr DWORD kAccess = GENERIC_WRITE | FILE_READ_ATTRIBUTES;
  for (int round = 0; round < 2; ++round) {
    HANDLE const existing =
        CreateFileA(name.c_str(), kAccess, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (existing != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_NOT_FOUND) return existing;
    HANDLE const created =
        CreateFileA(name.c_str(), kAccess, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return created;
  }
  return INVALID_HANDLE_VALUE;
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
    HANDLE const file = OpenOrCreate(name);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_SHARING_VIOLATION) return file;
    if (IsTaken(IdentityOf(name), taken)) return INVALID_HANDLE_VALUE;
    if (GetTickCount() - start >= DWORD{kOutputWaitSeconds} * 1000u) return INVALID_HANDLE_VALUE;
    Sleep(10);
  }
}

}  // namespace

// Windows ends no process for a refused write: the write fails.
void RefuseWritesWithoutSignals() {}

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

// Windows before NT has only the narrow calls. A folder path past MAX_PATH
// can be entered where long paths are enabled, which the manifest asks for.
bool EnterExecutableFolder() {
  if (!IsNtBased()) return EnterFolderOf(ModuleFileName(&GetModuleFileNameA), &SetCurrentDirectoryA);
  return EnterFolderOf(ModuleFileName(&GetModuleFileNameW), &SetCurrentDirectoryW);
}

// Windows opens no pipe by a name in the folder, so nothing here can block.
ReadOpening OpenRegularFileForReading(TextView name) {
  const Text path(name);
  std::FILE* const stream = std::fopen(path.c_str(), "rb");
  if (stream == nullptr) return {std::nullopt, WhyNotOpened(path)};
  struct _stat64 status {};
  if (_fstat64(_fileno(stream), &status) != 0) {
    const int error = errno;
    std::fclose(stream);
    ThrowIfOutOfMemory(error);
    return {std::nullopt, ReadFailure::kRefused};
  }
  if ((status.st_mode & _S_IFMT) != _S_IFREG) {
    std::fclose(stream);
    return {std::nullopt, ReadFailure::kNoFile};
  }
  return {ReadableFile{stream, static_cast<std::uint64_t>(status.st_size),
                       Identity(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))))}};
}

std::optional<WritableFile> OpenOutputExclusively(TextView name, std::span<const FileIdentity> taken) {
  // Opened without emptying: it may be the input under another name, and a
  // file written over in place costs less than one emptied first.
  HANDLE const file = OpenForWritingAlone(Text(name), taken);
  if (file == INVALID_HANDLE_VALUE) {
    ThrowIfSystemOutOfMemory(GetLastError());
    return std::nullopt;
  }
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
    const int error = errno;
    CloseHandle(file);
    ThrowIfOutOfMemory(error);
    return std::nullopt;
  }
  std::FILE* const stream = _fdopen(descriptor, "wb");
  if (stream == nullptr) {
    const int error = errno;
    _close(descriptor);
    ThrowIfOutOfMemory(error);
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
