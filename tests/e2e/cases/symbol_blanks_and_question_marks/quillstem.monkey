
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

	Function GetCharacterPlacement:Int (hdc:Int, s:CStringNative, n:Int, max:Int, results:Int, flags:Int)="qs_GetCharacterPlacement"
	Function Mangled:Int (a:Int)
	Function Trigraphs:Int (a:Int)
	Function Tabbed:Int ()
	Function Inner:Int ()

Public
