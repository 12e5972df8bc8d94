
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef int (__stdcall *LPDFIRST)( int a );

LPDFIRST dxFirst;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		dxFirst = (LPDFIRST)GetProcAddress ((HMODULE)QS_DLL, "dFirst");

		if (dxFirst == NULL)
		{
			cout << "Function dxFirst (\"dFirst\") declared but not found in DLL!\n";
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
