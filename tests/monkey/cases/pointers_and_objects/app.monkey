Import quillstem

Function Check:Void(name:String, got:Int, want:Int)
	If got = want
		Print "ok " + name
	Else
		Print "FAIL " + name + ": got " + got + ", want " + want
	Endif
End

Function Main:Int()
	If InitDLL() <> 1
		Print "FAIL InitDLL"
		Return 1
	Endif
	Check("api_GetOpenFileName", api_GetOpenFileName(1234), 1235)
	Check("PeekBank", PeekBank(7, 42), 7042)
	Check("Swap2", Swap2(1, 2, 3), 123)
	dGeomSyncEntity(4, 2)
	Check("dGeomSyncEntity", dGeomLastSync(), 42)
	Check("dBodyPlace", Int(dBodyPlace(3, 1.5, 2.0) * 100.0), 600)
	Check("dxSetValue", dxSetValue(5, 2.5), 30)
	Check("Combine", Combine(4, 5, 6), 456)
	Check("Unnamed", Unnamed(3, 2.5), 13)
	Check("Tag", Tag(NativeCString("abc"), 9), 309)
	FreeDLL()
	Return 0
End
