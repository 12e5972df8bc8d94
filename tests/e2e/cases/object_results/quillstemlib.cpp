
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef int (__stdcall *LPOPENFILE)( LPCTSTR filename );
BBDECL typedef int (__stdcall *LPREADFILE)( int file );
BBDECL typedef int (__stdcall *LPNEXTENTITY)( int e );
BBDECL typedef float (__stdcall *LPENTITYX)( int e );

LPOPENFILE qs_OpenFile;
LPREADFILE qs_ReadFile;
LPNEXTENTITY NextEntity;
LPENTITYX EntityX;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		qs_OpenFile = (LPOPENFILE)GetProcAddress ((HMODULE)QS_DLL, "bbOpenFile");

		if (qs_OpenFile == NULL)
		{
			cout << "Function OpenFile (\"bbOpenFile\") declared but not found in DLL!\n";
		}

		qs_ReadFile = (LPREADFILE)GetProcAddress ((HMODULE)QS_DLL, "bbReadFile");

		if (qs_ReadFile == NULL)
		{
			cout << "Function ReadFile (\"bbReadFile\") declared but not found in DLL!\n";
		}

		NextEntity = (LPNEXTENTITY)GetProcAddress ((HMODULE)QS_DLL, "NextEntity");

		if (NextEntity == NULL)
		{
			cout << "Function NextEntity (\"NextEntity\") declared but not found in DLL!\n";
		}

		EntityX = (LPENTITYX)GetProcAddress ((HMODULE)QS_DLL, "EntityX");

		if (EntityX == NULL)
		{
			cout << "Function EntityX (\"EntityX\") declared but not found in DLL!\n";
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
