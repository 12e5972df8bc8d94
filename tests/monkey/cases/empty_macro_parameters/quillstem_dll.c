/* Exports whose parameters the declarations name IN, OUT, far...: the texts
 * tell a lost or shifted argument apart. */
#include <stdio.h>

#define EXPORT __declspec(dllexport)

static char text[64];

EXPORT const char *__stdcall Arrow(int from, int to) {
  snprintf(text, sizeof text, "%d>%d", from, to);
  return text;
}
EXPORT const char *__stdcall Maybe(int value) {
  snprintf(text, sizeof text, "maybe %d", value);
  return text;
}
EXPORT const char *__stdcall Distance(int away, int close) {
  snprintf(text, sizeof text, "%d..%d", away, close);
  return text;
}
EXPORT const char *__stdcall Place(const char *folder, const char *path) {
  snprintf(text, sizeof text, "%s/%s", folder, path);
  return text;
}
EXPORT int __stdcall Plain(int a, int b, int c) { return a * 100 + b * 10 + c; }
