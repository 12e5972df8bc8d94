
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

	Function Name:Void ()
	Function Qux:Int (a:Int, , b:Int)
	Function Name:String (s:CStringNative, t:CStringNative)="qs_String_Name"
	Function Foo:Int (a :Int, b:Int)
	Function Ptr:Void (p:Int)
	Function Foo:Int (a:Int)

Public
