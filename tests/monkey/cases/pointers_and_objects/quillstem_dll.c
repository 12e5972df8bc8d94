/* Exports for the pointer and object parameters, each under the symbol its
 * declaration names: every result tells a lost or shifted argument apart. */
#include <string.h>

#define EXPORT __declspec(dllexport)

static int last_sync;

EXPORT int __stdcall GetOpenFileNameA(int address) { return address + 1; }
EXPORT int __stdcall PeekBank(int bank, int offset) { return bank * 1000 + offset; }
EXPORT int __stdcall Swap2(int a, int b, int c) { return a * 100 + b * 10 + c; }
EXPORT void __stdcall dGeomSyncEntity(int geom, int entity) { last_sync = geom * 10 + entity; }
EXPORT int __stdcall dGeomLastSync(void) { return last_sync; }
EXPORT float __stdcall dBodyPlace(int body, float x, float y) { return (float)body + x * y; }
EXPORT int __stdcall dSetValue(int handle, float value) { return handle + (int)(value * 10.0f); }
EXPORT int __stdcall Combine(int a, int b, int c) { return a * 100 + b * 10 + c; }
EXPORT int __stdcall Unnamed(int first, float second) { return first + (int)(second * 4.0f); }
EXPORT int __stdcall Tag(const char *name, int thing) { return (int)strlen(name) * 100 + thing; }
