
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef int (__stdcall *LPDCREATETHING)( int kind );
BBDECL typedef void (__stdcall *LPDXUPPER)( );
BBDECL typedef void (__stdcall *LPDXMIXED)( );
BBDECL typedef void (__stdcall *LPD)( );

LPDCREATETHING dxCreateThing;
LPDXUPPER DXUpper;
LPDXMIXED DxMixed;
LPD dx;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		dxCreateThing = (LPDCREATETHING)GetProcAddress ((HMODULE)QS_DLL, "dCreateThing");

		if (dxCreateThing == NULL)
		{
			cout << "Function dxCreateThing (\"dCreateThing\") declared but not found in DLL!\n";
		}

		DXUpper = (LPDXUPPER)GetProcAddress ((HMODULE)QS_DLL, "DXUpper");

		if (DXUpper == NULL)
		{
			cout << "Function DXUpper (\"DXUpper\") declared but not found in DLL!\n";
		}

		DxMixed = (LPDXMIXED)GetProcAddress ((HMODULE)QS_DLL, "DxMixed");

		if (DxMixed == NULL)
		{
			cout << "Function DxMixed (\"DxMixed\") declared but not found in DLL!\n";
		}

		dx = (LPD)GetProcAddress ((HMODULE)QS_DLL, "d");

		if (dx == NULL)
		{
			cout << "Function dx (\"d\") declared but not found in DLL!\n";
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
