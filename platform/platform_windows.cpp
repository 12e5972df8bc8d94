// Windows: the executable's path from the loader, the completion notice as a
// message box that gives the keyboard focus back afterwards.
#include <sys/stat.h>
#include <windows.h>

#include <string>

#include "app/executable_folder.h"
#include "platform/platform.h"

namespace quillstem::platform {

namespace {

constexpr TextView kNoticeCaption = u"quillstem2monkey";

const wchar_t* Wide(const Text& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

// The buffer grows until the whole path fits: folders may be longer than
// MAX_PATH.
Text ModuleFileName() {
  Text path(MAX_PATH, u'\0');
  for (;;) {
    const DWORD capacity = static_cast<DWORD>(path.size());
    const DWORD length = GetModuleFileNameW(nullptr, reinterpret_cast<wchar_t*>(path.data()), capacity);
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

void EnterExecutableFolder() { SetCurrentDirectoryW(Wide(ExecutableFolder(ModuleFileName()))); }

std::optional<std::uint64_t> RegularFileSize(std::FILE* file) {
  struct _stat64 status {};
  if (_fstat64(_fileno(file), &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) return std::nullopt;
  return static_cast<std::uint64_t>(status.st_size);
}

void ShowCompletionNotice(TextView notice) {
  const Text text(notice);
  const Text caption(kNoticeCaption);
  HWND const focus = GetFocus();
  constexpr UINT kStyle = MB_OK | MB_ICONINFORMATION | MB_TOPMOST;
  if (IsNtBased()) {
    MessageBoxW(GetActiveWindow(), Wide(text), Wide(caption), kStyle);
  } else {
    MessageBoxA(GetActiveWindow(), ToLowBytes(text).c_str(), ToLowBytes(caption).c_str(), kStyle);
  }
  SetFocus(focus);
}

}  // namespace quillstem::platform
