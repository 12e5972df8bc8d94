
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

