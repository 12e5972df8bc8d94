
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

	Function dxSetValue:Int (handle:Int, value:Float)
	Function dxGetValue:Float (a:Int, s:CStringNative)
	Function Baz:Void (x:Int, y:Int)
	Function dxSetValue:Int (handle:Int, value:Float)

Public
