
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

	Function Describe:String (qs_qs_String:Int, qs_LPCTSTR:Int, s:CStringNative)="qs_String_Describe"
	Function qs_String:Int (a:Int)="qs_qs_String"
	Function A:String (a:Int)="qs_String_A"
	Function qs_String_A:Int ()="qs_qs_String_A"
	Function Keys:Int (VK_OEM:Int, qs_VK_OEM_2:Int, qs_MAX_PATH:Int, qs_MAX_PATH_4:Int)
	Function dxA:Int (a:Int)
	Function dA:Float (a:Float)
	Function Foo:Int (a:Int)
	Function FOO:Int (a:Int)
	Function FoO:Int (b:Int)

Public
