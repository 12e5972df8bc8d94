
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef void (__stdcall *LPDSETTYPE)( int handle,int _type );
BBDECL typedef void (__stdcall *LPFOO)( int __method );
BBDECL typedef void (__stdcall *LPFOO_3)( LPCTSTR _string );
BBDECL typedef void (__stdcall *LPFOO_4)( int a,int type );
BBDECL typedef void (__stdcall *LPTYPE)( int _select,int Type );

LPDSETTYPE dxSetType;
LPFOO Foo;
LPFOO_3 Foo;
LPFOO_4 Foo;
LPTYPE type;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		dxSetType = (LPDSETTYPE)GetProcAddress ((HMODULE)QS_DLL, "dSetType");

		if (dxSetType == NULL)
		{
			cout << "Function dxSetType (\"dSetType\") declared but not found in DLL!\n";
		}

		Foo = (LPFOO)GetProcAddress ((HMODULE)QS_DLL, "Foo");

		if (Foo == NULL)
		{
			cout << "Function Foo (\"Foo\") declared but not found in DLL!\n";
		}

		Foo = (LPFOO_3)GetProcAddress ((HMODULE)QS_DLL, "Foo");

		if (Foo == NULL)
		{
			cout << "Function Foo (\"Foo\") declared but not found in DLL!\n";
		}

		Foo = (LPFOO_4)GetProcAddress ((HMODULE)QS_DLL, "Foo");

		if (Foo == NULL)
		{
			cout << "Function Foo (\"Foo\") declared but not found in DLL!\n";
		}

		type = (LPTYPE)GetProcAddress ((HMODULE)QS_DLL, "type");

		if (type == NULL)
		{
			cout << "Function type (\"type\") declared but not found in DLL!\n";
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
