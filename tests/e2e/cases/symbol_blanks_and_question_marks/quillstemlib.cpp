
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef int (__stdcall *LPGETCHARACTERPLACEMENT)( int hdc,LPCTSTR s,int n,int max,int results,int flags );
BBDECL typedef int (__stdcall *LPMANGLED)( int a );
BBDECL typedef int (__stdcall *LPTRIGRAPHS)( int a );
BBDECL typedef int (__stdcall *LPTABBED)( );
BBDECL typedef int (__stdcall *LPINNER)( );

LPGETCHARACTERPLACEMENT qs_GetCharacterPlacement;
LPMANGLED Mangled;
LPTRIGRAPHS Trigraphs;
LPTABBED Tabbed;
LPINNER Inner;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		qs_GetCharacterPlacement = (LPGETCHARACTERPLACEMENT)GetProcAddress ((HMODULE)QS_DLL, "GetCharacterPlacementA");

		if (qs_GetCharacterPlacement == NULL)
		{
			cout << "Function GetCharacterPlacement (\"GetCharacterPlacementA\") declared but not found in DLL!\n";
		}

		Mangled = (LPMANGLED)GetProcAddress ((HMODULE)QS_DLL, "?Mangled@@YAHH@Z");

		if (Mangled == NULL)
		{
			cout << "Function Mangled (\"?Mangled@@YAHH@Z\") declared but not found in DLL!\n";
		}

		Trigraphs = (LPTRIGRAPHS)GetProcAddress ((HMODULE)QS_DLL, "a?\?/b?\?=c?\?\?d");

		if (Trigraphs == NULL)
		{
			cout << "Function Trigraphs (\"a?\?/b?\?=c?\?\?d\") declared but not found in DLL!\n";
		}

		Tabbed = (LPTABBED)GetProcAddress ((HMODULE)QS_DLL, "dTabbed");

		if (Tabbed == NULL)
		{
			cout << "Function Tabbed (\"dTabbed\") declared but not found in DLL!\n";
		}

		Inner = (LPINNER)GetProcAddress ((HMODULE)QS_DLL, "In ner");

		if (Inner == NULL)
		{
			cout << "Function Inner (\"In ner\") declared but not found in DLL!\n";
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
