
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef LPCTSTR (__stdcall *LPDGETNAME)( int handle );
BBDECL typedef LPCTSTR (__stdcall *LPDVERSION)( );
BBDECL typedef LPCTSTR (__stdcall *LPGETCOMMANDLINE)( );
BBDECL typedef LPCTSTR (__stdcall *LPECHO)( LPCTSTR Echo,int n );
BBDECL typedef void (__stdcall *LPDSETNAME)( int handle,LPCTSTR name );
BBDECL typedef LPCTSTR (__stdcall *LPTWICE)( LPCTSTR a,int b );
BBDECL typedef LPCTSTR (__stdcall *LPARROW)( int qs_IN,int qs_OUT );
BBDECL typedef int (__stdcall *LPPLAIN)( int IN,int OUT );

LPDGETNAME dxGetName;
LPDVERSION dxVersion;
LPGETCOMMANDLINE qs_GetCommandLine;
LPECHO Echo;
LPDSETNAME dxSetName;
LPTWICE Twice;
LPARROW Arrow;
LPPLAIN Plain;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		dxGetName = (LPDGETNAME)GetProcAddress ((HMODULE)QS_DLL, "dGetName");

		if (dxGetName == NULL)
		{
			cout << "Function dxGetName (\"dGetName\") declared but not found in DLL!\n";
		}

		dxVersion = (LPDVERSION)GetProcAddress ((HMODULE)QS_DLL, "dVersion");

		if (dxVersion == NULL)
		{
			cout << "Function dxVersion (\"dVersion\") declared but not found in DLL!\n";
		}

		qs_GetCommandLine = (LPGETCOMMANDLINE)GetProcAddress ((HMODULE)QS_DLL, "GetCommandLineA");

		if (qs_GetCommandLine == NULL)
		{
			cout << "Function GetCommandLine (\"GetCommandLineA\") declared but not found in DLL!\n";
		}

		Echo = (LPECHO)GetProcAddress ((HMODULE)QS_DLL, "Echo");

		if (Echo == NULL)
		{
			cout << "Function Echo (\"Echo\") declared but not found in DLL!\n";
		}

		dxSetName = (LPDSETNAME)GetProcAddress ((HMODULE)QS_DLL, "dSetName");

		if (dxSetName == NULL)
		{
			cout << "Function dxSetName (\"dSetName\") declared but not found in DLL!\n";
		}

		Twice = (LPTWICE)GetProcAddress ((HMODULE)QS_DLL, "Twice");

		if (Twice == NULL)
		{
			cout << "Function Twice (\"Twice\") declared but not found in DLL!\n";
		}

		Arrow = (LPARROW)GetProcAddress ((HMODULE)QS_DLL, "Arrow");

		if (Arrow == NULL)
		{
			cout << "Function Arrow (\"Arrow\") declared but not found in DLL!\n";
		}

		Plain = (LPPLAIN)GetProcAddress ((HMODULE)QS_DLL, "Plain");

		if (Plain == NULL)
		{
			cout << "Function Plain (\"Plain\") declared but not found in DLL!\n";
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

String qs_String (LPCTSTR text)
{
	return text != NULL ? String ((const unsigned char *) text) : String ();
}

String qs_String_dxGetName( int handle )
{
	return qs_String (::dxGetName (handle));
}

String qs_String_dxVersion( )
{
	return qs_String (::dxVersion ());
}

String qs_String_GetCommandLine( )
{
	return qs_String (::qs_GetCommandLine ());
}

String qs_String_Echo( LPCTSTR Echo,int n )
{
	return qs_String (::Echo (Echo,n));
}

String qs_String_Twice( LPCTSTR a,int b )
{
	return qs_String (::Twice (a,b));
}

String qs_String_Arrow( int qs_IN,int qs_OUT )
{
	return qs_String (::Arrow (qs_IN,qs_OUT));
}
