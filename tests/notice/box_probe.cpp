// Tells a shell test what X cannot: how Windows itself sees a message box.
//
//   box_probe.exe describe CAPTION
//     Describes the dialog with that caption: one "key: value" line per fact
//     (caption, topmost, owner, visible, image of the owning program, then one
//     line per visible control: text, icon, button). Exits 1 when there is no
//     such dialog.
//   box_probe.exe honours-topmost
//     Shows a box of its own with MB_TOPMOST, prints "yes" or "no" for whether
//     this Windows made it always on top, and closes it. Some Wine releases
//     ignore MB_TOPMOST, and there a box without the flag proves nothing.
//
// Output is UTF-8 with "\n" line ends.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Every dialog box, the message box included, has this class.
constexpr const wchar_t* kDialogClass = L"#32770";
constexpr const wchar_t* kReferenceCaption = L"box_probe reference";

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
  return out;
}

void Say(const char* key, const std::wstring& value) { std::printf("%s: %s\n", key, Utf8(value).c_str()); }

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

bool HasClass(HWND window, const wchar_t* name) {
  wchar_t actual[256] = {};
  GetClassNameW(window, actual, 256);
  return lstrcmpiW(actual, name) == 0;
}

bool IsTopmost(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// Tells the converter's box from any other window with the same caption.
std::wstring OwningImage(HWND window) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(window, &process_id);
  HANDLE const process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
  if (process == nullptr) return L"?";
  wchar_t path[4096] = {};
  DWORD size = 4096;
  const BOOL ok = QueryFullProcessImageNameW(process, 0, path, &size);
  CloseHandle(process);
  return ok ? std::wstring(path, size) : L"?";
}

// Hidden controls are left out: a dialog template may hold controls that this
// box does not use.
BOOL CALLBACK DescribeControl(HWND control, LPARAM) {
  if (!IsWindowVisible(control)) return TRUE;
  if (HasClass(control, L"Button")) {
    Say("button", WindowText(control));
  } else if (HasClass(control, L"Static") && (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
    Say("icon", SendMessageW(control, STM_GETICON, 0, 0) ? L"shown" : L"empty");
  } else if (HasClass(control, L"Static")) {
    Say("text", WindowText(control));
  } else {
    Say("other control", WindowText(control));
  }
  return TRUE;
}

int Describe(const wchar_t* caption) {
  HWND const box = FindWindowW(kDialogClass, caption);
  if (box == nullptr) {
    std::printf("no dialog captioned %s\n", Utf8(caption).c_str());
    return 1;
  }
  Say("caption", WindowText(box));
  Say("topmost", IsTopmost(box) ? L"yes" : L"no");
  Say("owner", GetWindow(box, GW_OWNER) ? L"some window" : L"none");
  Say("visible", IsWindowVisible(box) ? L"yes" : L"no");
  Say("image", OwningImage(box));
  EnumChildWindows(box, DescribeControl, 0);
  return 0;
}

DWORD WINAPI ShowReference(void*) {
  MessageBoxW(nullptr, L"reference", kReferenceCaption, MB_OK | MB_TOPMOST);
  return 0;
}

int HonoursTopmost() {
  HANDLE const thread = CreateThread(nullptr, 0, ShowReference, nullptr, 0, nullptr);
  if (thread == nullptr) return 2;
  HWND box = nullptr;
  for (int tries = 0; tries < 400 && box == nullptr; ++tries) {
    Sleep(25);
    box = FindWindowW(kDialogClass, kReferenceCaption);
  }
  if (box == nullptr) {
    std::puts("the reference box never appeared");
    return 1;
  }
  std::puts(IsTopmost(box) ? "yes" : "no");
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  WaitForSingleObject(thread, 10000);
  CloseHandle(thread);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  int status = 2;
  if (argc == 3 && lstrcmpW(argv[1], L"describe") == 0) {
    status = Describe(argv[2]);
  } else if (argc == 2 && lstrcmpW(argv[1], L"honours-topmost") == 0) {
    status = HonoursTopmost();
  } else {
    std::fputs("usage: box_probe.exe describe CAPTION | box_probe.exe honours-topmost\n", stderr);
  }
  std::fflush(stdout);
  return status;
}
