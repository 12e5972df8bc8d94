
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef void (__stdcall *LPNAME)( );
BBDECL typedef int (__stdcall *LPQUX)( int a,int b );
BBDECL typedef LPCTSTR (__stdcall *LPNAME_3)( LPCTSTR s,LPCTSTR t );
BBDECL typedef int (__stdcall *LPFOO)( int a ,int b );
BBDECL typedef void (__stdcall *LPPTR)( int p );
BBDECL typedef int (__stdcall *LPFOO_6)( int a );

LPNAME Name;
LPQUX Qux;
LPNAME_3 Name;
LPFOO Foo;
LPPTR Ptr;
LPFOO_6 Foo;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		Name = (LPNAME)GetProcAddress ((HMODULE)QS_DLL, "Name");

		if (Name == NULL)
		{
			cout << "Function Name (\"Name\") declared but not found in DLL!\n";
		}

		Qux = (LPQUX)GetProcAddress ((HMODULE)QS_DLL, "Qux");

		if (Qux == NULL)
		{
			cout << "Function Qux (\"Qux\") declared but not found in DLL!\n";
		}

		Name = (LPNAME_3)GetProcAddress ((HMODULE)QS_DLL, "Name");

		if (Name == NULL)
		{
			cout << "Function Name (\"Name\") declared but not found in DLL!\n";
		}

		Foo = (LPFOO)GetProcAddress ((HMODULE)QS_DLL, "Foo");

		if (Foo == NULL)
		{
			cout << "Function Foo (\"Foo\") declared but not found in DLL!\n";
		}

		Ptr = (LPPTR)GetProcAddress ((HMODULE)QS_DLL, "Ptr");

		if (Ptr == NULL)
		{
			cout << "Function Ptr (\"Ptr\") declared but not found in DLL!\n";
		}

		Foo = (LPFOO_6)GetProcAddress ((HMODULE)QS_DLL, "Foo");

		if (Foo == NULL)
		{
			cout << "Function Foo (\"Foo\") declared but not found in DLL!\n";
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

String qs_String_Name( LPCTSTR s,LPCTSTR t )
{
	return qs_String (::Name (s,t));
}
