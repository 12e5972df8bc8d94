
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef int (__stdcall *LPDSETVALUE)( int handle,float value );

LPDSETVALUE dxSetValue;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		dxSetValue = (LPDSETVALUE)GetProcAddress ((HMODULE)QS_DLL, "dSetValue");

		if (dxSetValue == NULL)
		{
			cout << "Function dxSetValue (\"dSetValue\") declared but not found in DLL!\n";
		}

		return 1;
	}
	return 0;
}

BBDECL void FreeDLL ()
{
	if (QS_DLL != NULL)
	{
		FreeLibrary (QS_DLL);
	}
}

String::CString<char> NativeCString(const String & S)
{
	return S.ToCString<char>();
}
