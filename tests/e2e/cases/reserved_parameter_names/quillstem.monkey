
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

	Function dxSetType:Void (handle:Int, _type:Int)
	Function Foo:Void (__method:Int)
	Function Foo:Void (_string:CStringNative)
	Function Foo:Void (a:Int, type:Int)
	Function type:Void (_select:Int, Type:Int)

Public
