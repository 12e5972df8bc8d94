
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

	Function api_GetActiveWindow:Int ()
	Function FSOUND_Init:Int (mixrate:Int, maxchannels:Int, flags:Int)
	Function dxSetValue:Int (handle:Int, value:Float)
	Function Lower:Int ()
	Function Blanks:Int ()
	Function NoQuotes:Int ()
	Function Empty:Int ()
	Function Escaped:Int ()
	Function Tabbed:Int ()
	Function Unclosed:Int ()
	Function Carriage:Int ()
	Function High:Int ()

Public
