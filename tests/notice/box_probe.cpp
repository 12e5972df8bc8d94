// Tells a shell test what X cannot: how Windows itself sees a message box.
//
//   box_probe.exe describe CAPTION
//     Describes the dialog with that caption: one "key: value" line per fact
//     (caption, topmost, owner, visible, image of the owning program, then one
//     line per visible control: text, icon (which standard one), button, then
//     the path and file version of every comctl32 the owning program
//     loaded). Exits 1 when there is no such dialog. Line breaks in a text
//     are shown as \n and \r, so that one text stays one line.
//   box_probe.exe honours-topmost
//     Shows a box of its own with MB_TOPMOST, prints "yes" or "no" for whether
//     this Windows made it always on top, and closes it. Some Wine releases
//     ignore MB_TOPMOST, and there a box without the flag proves nothing.
//
// Output is UTF-8 with "\n" line ends.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

void Say(const char* key, const std::wstring& value) {
  std::wstring shown;
  for (const wchar_t code : value) {
    if (code == L'\n') {
      shown += L"\\n";
    } else if (code == L'\r') {
      shown += L"\\r";
    } else {
      shown += code;
    }
  }
  std::printf("%s: %s\n", key, Utf8(shown).c_str());
}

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

// The icon a message box shows, told by its pixels: the handle belongs to the
// other process and cannot be read from here. Each standard icon is drawn on
// the control's own background and compared with what the screen shows.
std::wstring IconOnScreen(HWND control) {
  RECT area{};
  GetWindowRect(control, &area);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return L"empty";
  HDC const screen = GetDC(nullptr);
  HDC const memory = CreateCompatibleDC(screen);
  HBITMAP const shown = CreateCompatibleBitmap(screen, width, height);
  HBITMAP const drawn = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ const original = SelectObject(memory, shown);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  const COLORREF background = GetPixel(memory, 0, 0);
  std::vector<COLORREF> seen;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) seen.push_back(GetPixel(memory, x, y));
  }
  SelectObject(memory, drawn);
  struct Candidate {
    const wchar_t* name;
    const wchar_t* id;
  };
  const Candidate candidates[] = {
      {L"information", IDI_INFORMATION}, {L"warning", IDI_WARNING}, {L"error", IDI_ERROR}, {L"question", IDI_QUESTION}};
  std::wstring best = L"unknown";
  std::size_t fewest = seen.size() + 1;
  bool blank = true;
  for (const COLORREF pixel : seen) blank = blank && pixel == background;
  for (const Candidate& candidate : candidates) {
    HBRUSH const brush = CreateSolidBrush(background);
    const RECT whole{0, 0, width, height};
    FillRect(memory, &whole, brush);
    DeleteObject(brush);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    DrawIconEx(memory, 0, 0, LoadIconW(nullptr, candidate.id), iconWidth, iconHeight, 0, nullptr, DI_NORMAL);
    std::size_t differing = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        differing += GetPixel(memory, x, y) != seen[static_cast<std::size_t>(y * width + x)];
      }
    }
    if (differing < fewest) {
      fewest = differing;
      best = candidate.name;
    }
  }
  SelectObject(memory, original);
  DeleteObject(shown);
  DeleteObject(drawn);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  // Nothing drawn there (yet): any icon would be the nearest.
  if (blank) return L"empty";
  return fewest == 0 ? best : best + L" (nearest, " + std::to_wstring(fewest) + L" pixels differ)";
}

// A box that has just appeared may not be painted yet, above all on a busy
// machine: look again for a while until the pixels match an icon exactly.
std::wstring SettledIcon(HWND control) {
  std::wstring icon;
  for (int tries = 0; tries < 40; ++tries) {
    icon = IconOnScreen(control);
    if (icon.find(L' ') == std::wstring::npos && icon != L"empty") break;
    Sleep(50);
  }
  return icon;
}

std::wstring FileVersion(const std::wstring& path) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) return L"no version";
  std::vector<char> data(size);
  if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) return L"no version";
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || fixed == nullptr) {
    return L"no version";
  }
  const auto part = [](DWORD word) { return std::to_wstring(word); };
  return part(HIWORD(fixed->dwFileVersionMS)) + L"." + part(LOWORD(fixed->dwFileVersionMS)) + L"." +
         part(HIWORD(fixed->dwFileVersionLS)) + L"." + part(LOWORD(fixed->dwFileVersionLS));
}

struct LoadedModule {
  std::wstring name;
  std::wstring path;
};

std::vector<LoadedModule> ModulesOf(DWORD process_id) {
  std::vector<LoadedModule> modules;
  HANDLE const snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32, process_id);
  if (snapshot == INVALID_HANDLE_VALUE) return modules;
  MODULEENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Module32FirstW(snapshot, &entry); more; more = Module32NextW(snapshot, &entry)) {
    modules.push_back({entry.szModule, entry.szExePath});
  }
  CloseHandle(snapshot);
  return modules;
}

// Which common controls the box's program loaded: the side-by-side Common
// Controls 6 assembly only when its manifest asked for it, else the old
// system copy or none. The folder names the assembly and its version; the
// file's own version resource is 6 on Windows but not under every Wine.
void DescribeCommonControls(HWND box) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(box, &process_id);
  bool any = false;
  for (const LoadedModule& module : ModulesOf(process_id)) {
    if (lstrcmpiW(module.name.c_str(), L"comctl32.dll") != 0) continue;
    Say("comctl32", module.path + L" " + FileVersion(module.path));
    any = true;
  }
  if (!any) Say("comctl32", L"not loaded");
}

// Hidden controls are left out: a dialog template may hold controls that this
// box does not use.
BOOL CALLBACK DescribeControl(HWND control, LPARAM) {
  if (!IsWindowVisible(control)) return TRUE;
  if (HasClass(control, L"Button")) {
    Say("button", WindowText(control));
  } else if (HasClass(control, L"Static") && (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
    Say("icon", SendMessageW(control, STM_GETICON, 0, 0) ? SettledIcon(control) : L"empty");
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
  DescribeCommonControls(box);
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
