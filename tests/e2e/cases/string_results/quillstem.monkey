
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

	Function dxGetName:String (handle:Int)="qs_String_dxGetName"
	Function dxVersion:String ()="qs_String_dxVersion"
	Function GetCommandLine:String ()="qs_String_GetCommandLine"
	Function Echo:String (Echo:CStringNative, n:Int)="qs_String_Echo"
	Function dxSetName:Void (handle:Int, name:CStringNative)
	Function Twice:String (a:CStringNative, , b:Int)="qs_String_Twice"
	Function Arrow:String (qs_IN:Int, qs_OUT:Int)="qs_String_Arrow"
	Function Plain:Int (IN:Int, OUT:Int)

Public
