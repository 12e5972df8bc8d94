// Windows: the executable's path from the loader, the completion notice as a
// message box that gives the keyboard focus back afterwards.
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/executable_folder.h"
#include "platform/platform.h"

namespace quillstem::platform {

namespace {

constexpr TextView kNoticeCaption = "quillstem2monkey";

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

}  // namespace

// The C runtime never hands a standard stream's number to a file opened later.
void GuardStandardStreams() {}

void EnterExecutableFolder() { SetCurrentDirectoryW(ExecutableFolder(ModuleFileName()).c_str()); }

std::optional<std::uint64_t> RegularFileSize(std::FILE* file) {
  struct _stat64 status {};
  if (_fstat64(_fileno(file), &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) return std::nullopt;
  return static_cast<std::uint64_t>(status.st_size);
}

void ShowCompletionNotice(TextView notice) {
  HWND const focus = GetFocus();
  constexpr UINT kStyle = MB_OK | MB_ICONINFORMATION | MB_TOPMOST;
  if (IsNtBased()) {
    MessageBoxW(GetActiveWindow(), Widened(notice).c_str(), Widened(kNoticeCaption).c_str(), kStyle);
  } else {
    MessageBoxA(GetActiveWindow(), Text(notice).c_str(), Text(kNoticeCaption).c_str(), kStyle);
  }
  SetFocus(focus);
}

}  // namespace quillstem::platform
