
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef int (__stdcall *LPGETACTIVEWINDOW)( );
BBDECL typedef int (__stdcall *LPFINDWINDOW)( LPCTSTR _class,LPCTSTR title );
BBDECL typedef int (__stdcall *LPLOWORD)( int value );
BBDECL typedef int (__stdcall *LPLOADSTRING)( int id );
BBDECL typedef int (__stdcall *LPDGETACTIVEWINDOW)( );
BBDECL typedef int (__stdcall *LPGETACTIVEWINDOWEX)( );
BBDECL typedef int (__stdcall *LPMESSAGEBOX)( int hwnd,LPCTSTR text,LPCTSTR caption,int flags );

LPGETACTIVEWINDOW qs_GetActiveWindow;
LPFINDWINDOW qs_FindWindow;
LPLOWORD qs_LOWORD;
LPLOADSTRING LoadString;
LPDGETACTIVEWINDOW dxGetActiveWindow;
LPGETACTIVEWINDOWEX GetActiveWindowEx;
LPMESSAGEBOX qs_MessageBox;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		qs_GetActiveWindow = (LPGETACTIVEWINDOW)GetProcAddress ((HMODULE)QS_DLL, "GetActiveWindow");

		if (qs_GetActiveWindow == NULL)
		{
			cout << "Function GetActiveWindow (\"GetActiveWindow\") declared but not found in DLL!\n";
		}

		qs_FindWindow = (LPFINDWINDOW)GetProcAddress ((HMODULE)QS_DLL, "FindWindowA");

		if (qs_FindWindow == NULL)
		{
			cout << "Function FindWindow (\"FindWindowA\") declared but not found in DLL!\n";
		}

		qs_LOWORD = (LPLOWORD)GetProcAddress ((HMODULE)QS_DLL, "LOWORD");

		if (qs_LOWORD == NULL)
		{
			cout << "Function LOWORD (\"LOWORD\") declared but not found in DLL!\n";
		}

		LoadString = (LPLOADSTRING)GetProcAddress ((HMODULE)QS_DLL, "LoadString");

		if (LoadString == NULL)
		{
			cout << "Function LoadString (\"LoadString\") declared but not found in DLL!\n";
		}

		dxGetActiveWindow = (LPDGETACTIVEWINDOW)GetProcAddress ((HMODULE)QS_DLL, "dGetActiveWindow");

		if (dxGetActiveWindow == NULL)
		{
			cout << "Function dxGetActiveWindow (\"dGetActiveWindow\") declared but not found in DLL!\n";
		}

		GetActiveWindowEx = (LPGETACTIVEWINDOWEX)GetProcAddress ((HMODULE)QS_DLL, "GetActiveWindowEx");

		if (GetActiveWindowEx == NULL)
		{
			cout << "Function GetActiveWindowEx (\"GetActiveWindowEx\") declared but not found in DLL!\n";
		}

		qs_MessageBox = (LPMESSAGEBOX)GetProcAddress ((HMODULE)QS_DLL, "MessageBoxA");

		if (qs_MessageBox == NULL)
		{
			cout << "Function MessageBox (\"MessageBoxA\") declared but not found in DLL!\n";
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
