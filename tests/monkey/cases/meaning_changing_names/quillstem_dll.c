/* Exports for functions and parameters named like macros that take a call or
 * change a parameter's type where the glue stands: each result tells a call
 * that reached the library, and each argument that arrived whole and in its
 * place, from one that did not. */
#include <stdio.h>

#define EXPORT __declspec(dllexport)

EXPORT int __stdcall TextOf(int v) { return v + 1000; }
EXPORT int __stdcall UnderTextOf(int v) { return v + 2000; }
EXPORT int __stdcall ApiSetOf(int v) { return v + 3000; }
EXPORT int __stdcall Int16COf(int v) { return v + 4000; }
EXPORT int __stdcall GthrwOf(int v) { return v + 5000; }
EXPORT int __stdcall NtddiOf(int v) { return v + 6000; }
EXPORT int __stdcall ProbeAlignmentOf(int v) { return v + 7000; }
EXPORT int __stdcall FreeSpaceOf(int v) { return v + 8000; }
EXPORT int __stdcall SysModalOf(int v) { return v + 9000; }
EXPORT int __stdcall UnusedParamOf(int v) { return v + 10000; }

/* One bit per argument that arrived as it was passed. */
EXPORT int __stdcall Widths(int a, int b, int c, int d, int e, int last) {
  return (a == 70000) | (b == -2) << 1 | (c == 3) << 2 | (d == 4) << 3 | (e == 5) << 4 | (last == 6) << 5;
}

static char text[64];

EXPORT const char *__stdcall Simd(int first, int second) {
  snprintf(text, sizeof text, "%d,%d", first, second);
  return text;
}
