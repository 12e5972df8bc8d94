
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef int (__stdcall *LPFINDWINDOW)( LPCTSTR _class,LPCTSTR title );
BBDECL typedef int (__stdcall *LPGETFILETYPE)( LPCTSTR File,int _Default );
BBDECL typedef void (__stdcall *LPFOO)( LPCTSTR comment,int _method );
BBDECL typedef int (__stdcall *LPALL)( int _END,int _Bool,int _String,int _Int,int _self,int _New,int _Strict );
BBDECL typedef void (__stdcall *LPCPP)( int _and,int _or,int _not,int _xor,int _bitand,int _bitor,int _compl,int _and_eq,int _this,int _typename,int _char8_t,int _register );
BBDECL typedef void (__stdcall *LPKEPT)( int object,int Throwable,int This,int type,int Type,int _int );
BBDECL typedef void (__stdcall *LPTABLE)( int _type,LPCTSTR _string,float __method,int _int,int _Int );

LPFINDWINDOW qs_FindWindow;
LPGETFILETYPE qs_GetFileType;
LPFOO Foo;
LPALL All;
LPCPP Cpp;
LPKEPT Kept;
LPTABLE Table;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		qs_FindWindow = (LPFINDWINDOW)GetProcAddress ((HMODULE)QS_DLL, "FindWindowA");

		if (qs_FindWindow == NULL)
		{
			cout << "Function FindWindow (\"FindWindowA\") declared but not found in DLL!\n";
		}

		qs_GetFileType = (LPGETFILETYPE)GetProcAddress ((HMODULE)QS_DLL, "GetFileType");

		if (qs_GetFileType == NULL)
		{
			cout << "Function GetFileType (\"GetFileType\") declared but not found in DLL!\n";
		}

		Foo = (LPFOO)GetProcAddress ((HMODULE)QS_DLL, "Foo");

		if (Foo == NULL)
		{
			cout << "Function Foo (\"Foo\") declared but not found in DLL!\n";
		}

		All = (LPALL)GetProcAddress ((HMODULE)QS_DLL, "All");

		if (All == NULL)
		{
			cout << "Function All (\"All\") declared but not found in DLL!\n";
		}

		Cpp = (LPCPP)GetProcAddress ((HMODULE)QS_DLL, "Cpp");

		if (Cpp == NULL)
		{
			cout << "Function Cpp (\"Cpp\") declared but not found in DLL!\n";
		}

		Kept = (LPKEPT)GetProcAddress ((HMODULE)QS_DLL, "Kept");

		if (Kept == NULL)
		{
			cout << "Function Kept (\"Kept\") declared but not found in DLL!\n";
		}

		Table = (LPTABLE)GetProcAddress ((HMODULE)QS_DLL, "Table");

		if (Table == NULL)
		{
			cout << "Function Table (\"Table\") declared but not found in DLL!\n";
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
