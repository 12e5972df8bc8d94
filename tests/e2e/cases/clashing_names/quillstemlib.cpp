
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef int (__stdcall *LPMIN)( int a,int b );
BBDECL typedef int (__stdcall *LPWIN32)( );
BBDECL typedef void (__stdcall *QS_LPCONTEXT)( int qs_MAX_PATH,float qs_GL_TRUE );
BBDECL typedef void (__stdcall *LPPATHS)( LPCTSTR qs_CSIDL_APPDATA,int qs_MAX_PATH,int qs_qs_MAX_PATH );

LPMIN qs_min;
LPWIN32 qs_WIN32;
QS_LPCONTEXT Context;
LPPATHS Paths;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		qs_min = (LPMIN)GetProcAddress ((HMODULE)QS_DLL, "min");

		if (qs_min == NULL)
		{
			cout << "Function min (\"min\") declared but not found in DLL!\n";
		}

		qs_WIN32 = (LPWIN32)GetProcAddress ((HMODULE)QS_DLL, "WIN32");

		if (qs_WIN32 == NULL)
		{
			cout << "Function WIN32 (\"WIN32\") declared but not found in DLL!\n";
		}

		Context = (QS_LPCONTEXT)GetProcAddress ((HMODULE)QS_DLL, "Context");

		if (Context == NULL)
		{
			cout << "Function Context (\"Context\") declared but not found in DLL!\n";
		}

		Paths = (LPPATHS)GetProcAddress ((HMODULE)QS_DLL, "Paths");

		if (Paths == NULL)
		{
			cout << "Function Paths (\"Paths\") declared but not found in DLL!\n";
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
