/* Exports named like what the desktop game target puts before the glue. No
 * header of the target is included, so every name is free here. The
 * position-weighted sums tell a lost or shifted argument apart. */
#include <stdio.h>

#define EXPORT __declspec(dllexport)

EXPORT int __stdcall SHGetFolderPath(int folder) { return folder + 1; }
EXPORT int __stdcall ItemIdList(int id) { return id + 2; }
EXPORT int __stdcall Folder(int v) { return v + 4; }
EXPORT int __stdcall Folders(int a, int b) { return a * 100 + b; }
EXPORT int __stdcall glClear(int mask) { return mask * 2; }
EXPORT int __stdcall glGetError(void) { return 1280; }
EXPORT int __stdcall Lights(int a, int b, int c) { return a * 100 + b * 10 + c; }
EXPORT float __stdcall glfwGetTime(void) { return 2.5f; }
EXPORT int __stdcall glfwInit(void) { return 77; }
EXPORT int __stdcall Keys(int a, int b) { return a * 10 + b; }
EXPORT int __stdcall alcCreateContext(int device, int attributes) { return device * 10 + attributes; }
EXPORT int __stdcall alGetError(void) { return 40964; }
EXPORT int __stdcall AlGetError(void) { return 12; }
EXPORT int __stdcall Sources(int a, int b, int c) { return a * 100 + b * 10 + c; }
EXPORT int __stdcall stbi_load(int v) { return v + 3; }
EXPORT int __stdcall gxtkAudio(void) { return 33; }
EXPORT int __stdcall BBGlfwGame(void) { return 44; }
EXPORT int __stdcall Window(int width, int height) { return width * 1000 + height; }
EXPORT const char *__stdcall alcGetString(int device, int value) {
  static char text[32];
  snprintf(text, sizeof text, "device %d value %d", device, value);
  return text;
}
