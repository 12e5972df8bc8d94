/* Exports for parameters named after keywords: the position-weighted sums
 * tell a lost or shifted argument apart. */
#include <string.h>

#define EXPORT __declspec(dllexport)

/* String lengths stand in for the strings: "ab" and "cde" give 2 * 10 + 3 = 23, and 32 when
   swapped. */
EXPORT int __stdcall Classify(const char *kind, const char *title) {
  return (int)strlen(kind) * 10 + (int)strlen(title);
}
/* "abc" with fallback 7 gives 307. */
EXPORT int __stdcall GetFileKind(const char *file, int fallback) { return (int)strlen(file) * 100 + fallback; }
EXPORT int __stdcall Note(const char *comment, int method) { return (int)strlen(comment) * 100 + method; }
/* The arguments 1 to 7 in order give 140; swapping the first two gives 139. */
EXPORT int __stdcall Seven(int a, int b, int c, int d, int e, int f, int g) {
  return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g;
}
EXPORT int __stdcall Add(int a, int b) { return a + b; }
EXPORT int __stdcall Alt(int a, int b, int c, int d, int e, int f, int g) {
  return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g;
}
/* One more weight than Seven: 1 to 8 in order give 204. */
EXPORT int __stdcall Cpp(int a, int b, int c, int d, int e, int f, int g, int h) {
  return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g + 8 * h;
}
EXPORT int __stdcall Blocks(int a, int b, int c, int d, int e, int f, int g, int h) {
  return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g + 8 * h;
}
EXPORT float __stdcall Table(int type, float low, float high) { return (float)type + low * high; }
/* Single-digit arguments can be read straight off the result: 1, 2, 3, 4 give 1234. */
EXPORT int __stdcall Kept(int object, int throwable, int type, int end) {
  return object * 1000 + throwable * 100 + type * 10 + end;
}
EXPORT float __stdcall Scale(float v, float k) { return v * k; }
