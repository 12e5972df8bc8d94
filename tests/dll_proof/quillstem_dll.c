/* The library the generated glue source loads in the proof: every export is
 * __stdcall, as the glue source's pointer types declare, and each result can
 * be told apart from a wrong argument order or a lost argument. */
#include <string.h>

#define EXPORT __declspec(dllexport)

static int remembered_value;
static char remembered_tag[64];
static float scale_factor;

EXPORT int __stdcall dCombine(int a, int b, int c) { return a * 100 + b * 10 + c; }

EXPORT float __stdcall dBlend(float x, int n, float y) { return x * (float)n - y; }

/* Position-weighted, so a truncated or shifted string changes the result. */
EXPORT int __stdcall dChecksum(const char *text, int seed) {
  int sum = seed;
  for (int i = 0; text[i] != '\0'; ++i) sum += (i + 1) * (unsigned char)text[i];
  return sum;
}

EXPORT void __stdcall dRemember(int value, const char *tag) {
  remembered_value = value;
  strncpy(remembered_tag, tag, sizeof remembered_tag - 1);
}

EXPORT int __stdcall dRecall(void) { return remembered_value; }

EXPORT const char *__stdcall dRecallTag(void) { return remembered_tag; }

EXPORT void __stdcall dSetScale(float factor) { scale_factor = factor; }

EXPORT float __stdcall dScale(void) { return scale_factor; }

EXPORT void __stdcall dForget(void) {
  remembered_value = 0;
  remembered_tag[0] = '\0';
}

EXPORT int __stdcall dKind(int type) { return type * 3; }

EXPORT int __stdcall QsMultiply(int a, int b) { return a * b; }

EXPORT int __stdcall DxNegate(int a) { return -a; }

/* A string result that is no string at all. */
EXPORT const char *__stdcall dNothing(void) { return NULL; }
