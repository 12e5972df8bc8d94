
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

	Function api_CreateFont:Int (H:Int, W:Int, E:Int, O:Int, W_5:Int)
	Function Thrice:Void (a:Int, a_2:Int, a_2_3:Int)
	Function Gaps:Int (x:Int, , x_3:Int, x_4:Float)
	Function Cased:Void (v:Int, V:Int, v_3:Int)
	Function Taken:Void (a:Int, a_3:Int, a_3_3:Int)
	Function Mixed:Void (p:Int, p_2:Int, _end:Int, _End:Int, _end_5:Int)

Public
