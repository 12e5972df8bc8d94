
Import "quillstemlib.cpp"

Extern

	' Wrapper functions...

	Function InitDLL:Int ()
	Function FreeDLL:Void ()

	' C-string hack by Ostrovane!

	Function NativeCString:CStringNative(S:String)
		Class CStringNative Abstract
	End

	' Quillstem functions...

	Function GetActiveWindow:Int ()="qs_GetActiveWindow"
	Function FindWindow:Int (_class:CStringNative, title:CStringNative)="qs_FindWindow"
	Function LOWORD:Int (value:Int)="qs_LOWORD"
	Function LoadString:Int (id:Int)
	Function dxGetActiveWindow:Int ()
	Function GetActiveWindowEx:Int ()
	Function MessageBox:Int (hwnd:Int, text:CStringNative, caption:CStringNative, flags:Int)="qs_MessageBox"

Public
