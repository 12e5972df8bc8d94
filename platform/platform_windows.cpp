// Windows: the executable's path from the loader, the completion notice as a
// message box that gives the keyboard focus back afterwards, and the console
// lines of a launch without standard output as a message box of their own.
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

void EnterExecutableFolder() { SetCurrentDirectoryW(ExecutableFolder(ModuleFileName()).c_str()); }

std::optional<std::uint64_t> RegularFileSize(std::FILE* file) {
  struct _stat64 status {};
  if (_fstat64(_fileno(file), &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) return std::nullopt;
  return static_cast<std::uint64_t>(status.st_size);
}

std::pmr::memory_resource& LongLivedMemory() { return *std::pmr::new_delete_resource(); }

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
