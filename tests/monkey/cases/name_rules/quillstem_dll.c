/* Exports for every rule that changes a name: the position-weighted sums
 * tell a lost or shifted argument apart. No header of the platform is
 * included, and the predefined WIN32 goes, so that every name is free here. */
#include <string.h>

#undef WIN32

#define EXPORT __declspec(dllexport)

EXPORT int __stdcall Pointers(int a, int b, int c, int d, int e) { return a + 2 * b + 3 * c + 4 * d + 5 * e; }
EXPORT int __stdcall Keywords(int a, int b, int c, int d, int e) { return a + 2 * b + 3 * c + 4 * d + 5 * e; }
EXPORT int __stdcall Macros(int a, int b, int c, int d, int e, int f, int g) {
  return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g;
}
EXPORT float __stdcall MacroFloats(float a, float b) { return a * 10.0f + b; }
EXPORT int __stdcall MacroTexts(const char *a, const char *b) { return (int)strlen(a) * 10 + (int)strlen(b); }
EXPORT int __stdcall MacroRepeats(int a, int b, int c) { return a * 100 + b * 10 + c; }
EXPORT int __stdcall Escaped(int a, int b, int c) { return a * 100 + b * 10 + c; }
EXPORT int __stdcall Repeats(int a, int b, int c, int d) { return a * 1000 + b * 100 + c * 10 + d; }
EXPORT int __stdcall CreateWindow(int w, int h) { return w * h; }
EXPORT int __stdcall min(int a, int b) { return a < b ? a : b; }
EXPORT float __stdcall max(float a, float b) { return a > b ? a : b; }
EXPORT int __stdcall WIN32(int v) { return v * 32; }
EXPORT int __stdcall Context(int v) { return v + 100; }
EXPORT int __stdcall GetFileTitle(int address, int fallback, int size, const char *text) {
  return address * 1000 + fallback * 100 + size * 10 + (int)strlen(text);
}
