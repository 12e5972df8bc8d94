/* Exports for repeated parameter names and for functions that share their
 * names with Windows functions, each under the symbol its declaration names
 * (CreateFontA for api_CreateFont); this library includes no Windows header,
 * so the names are free here. */
#include <string.h>

#define EXPORT __declspec(dllexport)

EXPORT int __stdcall CreateFontA(int h, int w, int e, int o, int w5) { return h + 2 * w + 3 * e + 4 * o + 5 * w5; }
EXPORT int __stdcall Thrice(int a, int b, int c) { return a * 100 + b * 10 + c; }
EXPORT int __stdcall Taken(int a, int b, int c) { return a * 100 + b * 10 + c; }
EXPORT int __stdcall Cased(int a, int b, int c) { return a * 100 + b * 10 + c; }
EXPORT int __stdcall Mixed(int a, int b, int c, int d, int e) { return a + 2 * b + 3 * c + 4 * d + 5 * e; }
EXPORT int __stdcall GetActiveWindow(void) { return 4242; }
EXPORT int __stdcall FindWindowA(const char *kind, const char *title) {
  return (int)strlen(kind) * 10 + (int)strlen(title);
}
EXPORT int __stdcall MessageBoxA(int window, const char *text, const char *caption, int flags) {
  return window * 1000 + (int)strlen(text) * 100 + (int)strlen(caption) * 10 + flags;
}
EXPORT int __stdcall LOWORD(int value) { return value * 2; }
EXPORT int __stdcall GetFileType(const char *file, int fallback) { return (int)strlen(file) * 100 + fallback; }
EXPORT int __stdcall LoadString(int id) { return id + 1; }
EXPORT int __stdcall dGetActiveWindow(void) { return 99; }
EXPORT int __stdcall Plain(int x) { return -x; }
