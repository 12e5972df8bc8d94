
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef LPCTSTR (__stdcall *LPDESCRIBE)( int qs_qs_String,int qs_LPCTSTR,LPCTSTR s );
BBDECL typedef int (__stdcall *LPQS_STRING)( int a );
BBDECL typedef LPCTSTR (__stdcall *LPA)( int a );
BBDECL typedef int (__stdcall *LPQS_STRING_A)( );
BBDECL typedef int (__stdcall *LPKEYS)( int VK_OEM,int qs_VK_OEM_2,int qs_MAX_PATH,int qs_MAX_PATH_4 );
BBDECL typedef int (__stdcall *LPDA)( int a );
BBDECL typedef float (__stdcall *LPDA_7)( float a );
BBDECL typedef int (__stdcall *LPFOO)( int a );
BBDECL typedef int (__stdcall *LPFOO)( int a );
BBDECL typedef int (__stdcall *LPFOO_10)( int b );

LPDESCRIBE Describe;
LPQS_STRING qs_qs_String;
LPA A;
LPQS_STRING_A qs_qs_String_A;
LPKEYS Keys;
LPDA dxA;
LPDA_7 dA;
LPFOO Foo;
LPFOO FOO;
LPFOO_10 FoO;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		Describe = (LPDESCRIBE)GetProcAddress ((HMODULE)QS_DLL, "Describe");

		if (Describe == NULL)
		{
			cout << "Function Describe (\"Describe\") declared but not found in DLL!\n";
		}

		qs_qs_String = (LPQS_STRING)GetProcAddress ((HMODULE)QS_DLL, "qs_String");

		if (qs_qs_String == NULL)
		{
			cout << "Function qs_String (\"qs_String\") declared but not found in DLL!\n";
		}

		A = (LPA)GetProcAddress ((HMODULE)QS_DLL, "A");

		if (A == NULL)
		{
			cout << "Function A (\"A\") declared but not found in DLL!\n";
		}

		qs_qs_String_A = (LPQS_STRING_A)GetProcAddress ((HMODULE)QS_DLL, "qs_String_A");

		if (qs_qs_String_A == NULL)
		{
			cout << "Function qs_String_A (\"qs_String_A\") declared but not found in DLL!\n";
		}

		Keys = (LPKEYS)GetProcAddress ((HMODULE)QS_DLL, "Keys");

		if (Keys == NULL)
		{
			cout << "Function Keys (\"Keys\") declared but not found in DLL!\n";
		}

		dxA = (LPDA)GetProcAddress ((HMODULE)QS_DLL, "dA");

		if (dxA == NULL)
		{
			cout << "Function dxA (\"dA\") declared but not found in DLL!\n";
		}

		dA = (LPDA_7)GetProcAddress ((HMODULE)QS_DLL, "dA2");

		if (dA == NULL)
		{
			cout << "Function dA (\"dA2\") declared but not found in DLL!\n";
		}

		Foo = (LPFOO)GetProcAddress ((HMODULE)QS_DLL, "Foo");

		if (Foo == NULL)
		{
			cout << "Function Foo (\"Foo\") declared but not found in DLL!\n";
		}

		FOO = (LPFOO)GetProcAddress ((HMODULE)QS_DLL, "FOO");

		if (FOO == NULL)
		{
			cout << "Function FOO (\"FOO\") declared but not found in DLL!\n";
		}

		FoO = (LPFOO_10)GetProcAddress ((HMODULE)QS_DLL, "FoO");

		if (FoO == NULL)
		{
			cout << "Function FoO (\"FoO\") declared but not found in DLL!\n";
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

String qs_String_Describe( int qs_qs_String,int qs_LPCTSTR,LPCTSTR s )
{
	return qs_String (::Describe (qs_qs_String,qs_LPCTSTR,s));
}

String qs_String_A( int a )
{
	return qs_String (::A (a));
}
