
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef int (__stdcall *LPAPI_GETOPENFILENAME)( int pOpenfilename );
BBDECL typedef int (__stdcall *LPPEEK)( int bank,int offset,int _end );
BBDECL typedef void (__stdcall *LPDGEOMSYNCENTITY)( int geom,int entity );
BBDECL typedef void (__stdcall *LPAT)( int body,float x,int a );
BBDECL typedef int (__stdcall *LPNONAME)( int p1,float p2,int p4,LPCTSTR p5 );
BBDECL typedef int (__stdcall *LPPLAIN)( int a,int bc );

LPAPI_GETOPENFILENAME api_GetOpenFileName;
LPPEEK Peek;
LPDGEOMSYNCENTITY dGeomSyncEntity;
LPAT At;
LPNONAME NoName;
LPPLAIN Plain;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		api_GetOpenFileName = (LPAPI_GETOPENFILENAME)GetProcAddress ((HMODULE)QS_DLL, "GetOpenFileNameA");

		if (api_GetOpenFileName == NULL)
		{
			cout << "Function api_GetOpenFileName (\"GetOpenFileNameA\") declared but not found in DLL!\n";
		}

		Peek = (LPPEEK)GetProcAddress ((HMODULE)QS_DLL, "Peek");

		if (Peek == NULL)
		{
			cout << "Function Peek (\"Peek\") declared but not found in DLL!\n";
		}

		dGeomSyncEntity = (LPDGEOMSYNCENTITY)GetProcAddress ((HMODULE)QS_DLL, "dGeomSyncEntity");

		if (dGeomSyncEntity == NULL)
		{
			cout << "Function dGeomSyncEntity (\"dGeomSyncEntity\") declared but not found in DLL!\n";
		}

		At = (LPAT)GetProcAddress ((HMODULE)QS_DLL, "At");

		if (At == NULL)
		{
			cout << "Function At (\"At\") declared but not found in DLL!\n";
		}

		NoName = (LPNONAME)GetProcAddress ((HMODULE)QS_DLL, "NoName");

		if (NoName == NULL)
		{
			cout << "Function NoName (\"NoName\") declared but not found in DLL!\n";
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
