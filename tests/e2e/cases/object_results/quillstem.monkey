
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

	Function OpenFile:Int (filename:CStringNative)="qs_OpenFile"
	Function ReadFile:Int (file:Int)="qs_ReadFile"
	Function NextEntity:Int (e:Int)
	Function EntityX:Float (e:Int)

Public
