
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

	Function min:Int (a:Int, b:Int)="qs_min"
	Function WIN32:Int ()="qs_WIN32"
	Function Context:Void (qs_MAX_PATH:Int, qs_GL_TRUE:Float)
	Function Paths:Void (qs_CSIDL_APPDATA:CStringNative, qs_MAX_PATH:Int, qs_qs_MAX_PATH:Int)

Public
