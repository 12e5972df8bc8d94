/* Exports named like what stands before the glue in a Windows build. They
 * are given their names in quillstem_dll.def: here, some are macros the
 * compiler predefines or functions it knows. The position-weighted sums tell
 * a lost or shifted argument apart. */
#include <stdio.h>

int __stdcall MessageBeep(int kind) { return kind + 1; }
int __stdcall CreateFont(int height, int width) { return height * 100 + width; }
int __stdcall Rect(int x, int y) { return x * 10 + y; }
const char *__stdcall Str(int n) {
  static char text[32];
  snprintf(text, sizeof text, "str %d", n);
  return text;
}
int __stdcall Limits(int a, int b, int c, int d) { return a + 2 * b + 3 * c + 4 * d; }
int __stdcall Directions(int a, int b, int c) { return a * 100 + b * 10 + c; }
int __stdcall Absolute(int v) { return v < 0 ? -v : v; }
int __stdcall Swap(int a, int b) { return b * 10 + a; }
int __stdcall Streams(int a, int b, int c, int d) { return a + 2 * b + 3 * c + 4 * d; }
int __stdcall Win32(int v) { return v * 32; }
int __stdcall Win64(int v) { return v * 64; }
int __stdcall X86(int v) { return v * 86; }
int __stdcall I386(int v) { return v * 386; }
int __stdcall Predefined(int a, int b, int c, int d) { return a + 2 * b + 3 * c + 4 * d; }
int __stdcall Print(int v) { return v + 5; }
int __stdcall GcMark(int v) { return v + 6; }
int __stdcall Program(int a, int b) { return a * 10 + b; }
