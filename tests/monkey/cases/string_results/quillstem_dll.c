/* Exports that return strings: a result from a buffer of the library's own,
 * a NULL result (which the program must read as an empty string) and an
 * empty one; the texts tell a lost or shifted argument apart. */
#include <stdio.h>
#include <string.h>

#define EXPORT __declspec(dllexport)

static char text[256];

EXPORT const char *__stdcall Greeting(int n) {
  snprintf(text, sizeof text, "hello %d", n);
  return text;
}
EXPORT const char *__stdcall Nothing(int n) {
  (void)n;
  return NULL;
}
EXPORT const char *__stdcall Blank(void) { return ""; }
EXPORT const char *__stdcall Join(const char *first, const char *second) {
  snprintf(text, sizeof text, "%s%s", first, second);
  return text;
}
EXPORT const char *__stdcall describe_item(const char *kind, int count, float ratio) {
  snprintf(text, sizeof text, "%s x%d at %.2f", kind, count, (double)ratio);
  return text;
}
EXPORT const char *__stdcall Echo(const char *echo) {
  snprintf(text, sizeof text, "%s!", echo);
  return text;
}
EXPORT const char *__stdcall dName(int handle) {
  snprintf(text, sizeof text, "thing %d", handle);
  return text;
}
EXPORT const char *__stdcall GetCommandLineA(void) { return "quillstem command line"; }
EXPORT const char *__stdcall Sizes(int size, int folder, int again) {
  snprintf(text, sizeof text, "%d/%d/%d", size, folder, again);
  return text;
}
EXPORT const char *__stdcall Context(int id, int address) {
  snprintf(text, sizeof text, "context %d at %d", id, address);
  return text;
}
EXPORT int __stdcall TextLength(const char *text) { return (int)strlen(text); }
