/* Exports for functions and parameters whose names meet the glue's own: the
 * results tell a lost, shifted or swapped argument apart, and functions whose
 * pointer types meet answer differently, so that a call through the other
 * one's pointer shows. */
#include <stdio.h>
#include <string.h>

#define EXPORT __declspec(dllexport)

static char text[256];

EXPORT const char *__stdcall Wrap(const char *inner, int n) {
  snprintf(text, sizeof text, "[%s|%d]", inner, n);
  return text;
}
EXPORT int __stdcall qs_String(int v) { return v * 3 + 1; }
EXPORT const char *__stdcall qs_Text(int n) {
  snprintf(text, sizeof text, "text %d", n);
  return text;
}
EXPORT const char *__stdcall A(int v) {
  snprintf(text, sizeof text, "A%d", v);
  return text;
}
EXPORT int __stdcall qs_String_A(int v) { return v + 500; }
EXPORT int __stdcall F(int first, const char *x) { return first * 100 + (int)strlen(x); }
EXPORT const char *__stdcall Label(const char *name, int n) {
  snprintf(text, sizeof text, "%s#%d", name, n);
  return text;
}
EXPORT int __stdcall dR(int a, int b) { return a * 10 + b; }
EXPORT int __stdcall Paths(int a, int b) { return a * 10 + b; }
EXPORT int __stdcall dA(int v) { return v * 2; }
EXPORT float __stdcall dA_float(float a, float b) { return a * b; }
EXPORT int __stdcall Foo(int v) { return v + 1000; }
EXPORT const char *__stdcall FOO(const char *in) {
  snprintf(text, sizeof text, "<%s>", in);
  return text;
}
EXPORT float __stdcall Foo_13(float v) { return v / 2.0f; }
EXPORT int __stdcall dB(int v) { return v - 1; }
EXPORT int __stdcall dB_again(int v) { return v - 2; }
