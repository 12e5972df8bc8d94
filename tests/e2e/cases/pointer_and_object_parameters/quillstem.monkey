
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

	Function api_GetOpenFileName:Int (pOpenfilename:Int)
	Function Peek:Int (bank:Int, offset:Int, _end:Int)
	Function dGeomSyncEntity:Void (geom:Int, entity:Int)
	Function At:Void (body:Int, x:Float, a:Int)
	Function NoName:Int (p1:Int, p2:Float, , p4:Int, p5:CStringNative)
	Function Plain:Int (a:Int, bc:Int)

Public
