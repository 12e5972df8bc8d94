
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef int (__stdcall *LPAPI_GETACTIVEWINDOW)( );
BBDECL typedef int (__stdcall *LPFSOUND_INIT)( int mixrate,int maxchannels,int flags );
BBDECL typedef int (__stdcall *LPDSETVALUE)( int handle,float value );
BBDECL typedef int (__stdcall *LPLOWER)( );
BBDECL typedef int (__stdcall *LPBLANKS)( );
BBDECL typedef int (__stdcall *LPNOQUOTES)( );
BBDECL typedef int (__stdcall *LPEMPTY)( );
BBDECL typedef int (__stdcall *LPESCAPED)( );
BBDECL typedef int (__stdcall *LPTABBED)( );
BBDECL typedef int (__stdcall *LPUNCLOSED)( );
BBDECL typedef int (__stdcall *LPCARRIAGE)( );
BBDECL typedef int (__stdcall *LPHIGH)( );

LPAPI_GETACTIVEWINDOW api_GetActiveWindow;
LPFSOUND_INIT FSOUND_Init;
LPDSETVALUE dxSetValue;
LPLOWER Lower;
LPBLANKS Blanks;
LPNOQUOTES NoQuotes;
LPEMPTY Empty;
LPESCAPED Escaped;
LPTABBED Tabbed;
LPUNCLOSED Unclosed;
LPCARRIAGE Carriage;
LPHIGH High;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		api_GetActiveWindow = (LPAPI_GETACTIVEWINDOW)GetProcAddress ((HMODULE)QS_DLL, "GetActiveWindow");

		if (api_GetActiveWindow == NULL)
		{
			cout << "Function api_GetActiveWindow (\"GetActiveWindow\") declared but not found in DLL!\n";
		}

		FSOUND_Init = (LPFSOUND_INIT)GetProcAddress ((HMODULE)QS_DLL, "_FSOUND_Init@12");

		if (FSOUND_Init == NULL)
		{
			cout << "Function FSOUND_Init (\"_FSOUND_Init@12\") declared but not found in DLL!\n";
		}

		dxSetValue = (LPDSETVALUE)GetProcAddress ((HMODULE)QS_DLL, "dSetValue");

		if (dxSetValue == NULL)
		{
			cout << "Function dxSetValue (\"dSetValue\") declared but not found in DLL!\n";
		}

		Lower = (LPLOWER)GetProcAddress ((HMODULE)QS_DLL, "lower");

		if (Lower == NULL)
		{
			cout << "Function Lower (\"lower\") declared but not found in DLL!\n";
		}

		Blanks = (LPBLANKS)GetProcAddress ((HMODULE)QS_DLL, "Blanks@0");

		if (Blanks == NULL)
		{
			cout << "Function Blanks (\"Blanks@0\") declared but not found in DLL!\n";
		}

		NoQuotes = (LPNOQUOTES)GetProcAddress ((HMODULE)QS_DLL, "NoQuotes");

		if (NoQuotes == NULL)
		{
			cout << "Function NoQuotes (\"NoQuotes\") declared but not found in DLL!\n";
		}

		Empty = (LPEMPTY)GetProcAddress ((HMODULE)QS_DLL, "Empty");

		if (Empty == NULL)
		{
			cout << "Function Empty (\"Empty\") declared but not found in DLL!\n";
		}

		Escaped = (LPESCAPED)GetProcAddress ((HMODULE)QS_DLL, "Escaped");

		if (Escaped == NULL)
		{
			cout << "Function Escaped (\"Escaped\") declared but not found in DLL!\n";
		}

		Tabbed = (LPTABBED)GetProcAddress ((HMODULE)QS_DLL, "Tabbed");

		if (Tabbed == NULL)
		{
			cout << "Function Tabbed (\"Tabbed\") declared but not found in DLL!\n";
		}

		Unclosed = (LPUNCLOSED)GetProcAddress ((HMODULE)QS_DLL, "Unclosed");

		if (Unclosed == NULL)
		{
			cout << "Function Unclosed (\"Unclosed\") declared but not found in DLL!\n";
		}

		Carriage = (LPCARRIAGE)GetProcAddress ((HMODULE)QS_DLL, "Cart");

		if (Carriage == NULL)
		{
			cout << "Function Carriage (\"Cart\") declared but not found in DLL!\n";
		}

		High = (LPHIGH)GetProcAddress ((HMODULE)QS_DLL, "Hié");

		if (High == NULL)
		{
			cout << "Function High (\"Hié\") declared but not found in DLL!\n";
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
