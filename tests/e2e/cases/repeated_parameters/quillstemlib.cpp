
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

BBDECL typedef int (__stdcall *LPAPI_CREATEFONT)( int H,int W,int E,int O,int W_5 );
BBDECL typedef void (__stdcall *LPTHRICE)( int a,int a_2,int a_2_3 );
BBDECL typedef int (__stdcall *LPGAPS)( int x,int x_3,float x_4 );
BBDECL typedef void (__stdcall *LPCASED)( int v,int V,int v_3 );
BBDECL typedef void (__stdcall *LPTAKEN)( int a,int a_3,int a_3_3 );
BBDECL typedef void (__stdcall *LPMIXED)( int p,int p_2,int _end,int _End,int _end_5 );

LPAPI_CREATEFONT api_CreateFont;
LPTHRICE Thrice;
LPGAPS Gaps;
LPCASED Cased;
LPTAKEN Taken;
LPMIXED Mixed;

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		api_CreateFont = (LPAPI_CREATEFONT)GetProcAddress ((HMODULE)QS_DLL, "CreateFontA");

		if (api_CreateFont == NULL)
		{
			cout << "Function api_CreateFont (\"CreateFontA\") declared but not found in DLL!\n";
		}

		Thrice = (LPTHRICE)GetProcAddress ((HMODULE)QS_DLL, "Thrice");

		if (Thrice == NULL)
		{
			cout << "Function Thrice (\"Thrice\") declared but not found in DLL!\n";
		}

		Gaps = (LPGAPS)GetProcAddress ((HMODULE)QS_DLL, "Gaps");

		if (Gaps == NULL)
		{
			cout << "Function Gaps (\"Gaps\") declared but not found in DLL!\n";
		}

		Cased = (LPCASED)GetProcAddress ((HMODULE)QS_DLL, "Cased");

		if (Cased == NULL)
		{
			cout << "Function Cased (\"Cased\") declared but not found in DLL!\n";
		}

		Taken = (LPTAKEN)GetProcAddress ((HMODULE)QS_DLL, "Taken");

		if (Taken == NULL)
		{
			cout << "Function Taken (\"Taken\") declared but not found in DLL!\n";
		}

		Mixed = (LPMIXED)GetProcAddress ((HMODULE)QS_DLL, "Mixed");

		if (Mixed == NULL)
		{
			cout << "Function Mixed (\"Mixed\") declared but not found in DLL!\n";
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
