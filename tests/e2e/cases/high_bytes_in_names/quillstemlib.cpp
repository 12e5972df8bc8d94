
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef void (__stdcall *LPDœxÀ)( int été,LPCTSTR naïve );

LPDœxÀ dxµÿÀ;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		dxµÿÀ = (LPDœxÀ)GetProcAddress ((HMODULE)QS_DLL, "d");

		if (dxµÿÀ == NULL)
		{
			cout << "Function dxµÿÀ (\"d\") declared but not found in DLL!\n";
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
