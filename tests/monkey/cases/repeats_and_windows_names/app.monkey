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
	Check("api_CreateFont", api_CreateFont(1, 2, 3, 4, 5), 55)
	Check("Thrice", Thrice(1, 2, 3), 123)
	Check("Taken", Taken(4, 5, 6), 456)
	Check("Cased", Cased(7, 8, 9), 789)
	Check("Mixed", Mixed(1, 1, 1, 1, 2), 20)
	Check("GetActiveWindow", GetActiveWindow(), 4242)
	Check("FindWindow", FindWindow(NativeCString("class"), NativeCString("title!")), 56)
	Check("MessageBox", MessageBox(3, NativeCString("Hello"), NativeCString("Hi"), 4), 3524)
	Check("LOWORD", LOWORD(21), 42)
	Check("GetFileType", GetFileType(NativeCString("x.bin"), 2), 502)
	Check("LoadString", LoadString(41), 42)
	Check("dxGetActiveWindow", dxGetActiveWindow(), 99)
	Check("Plain", Plain(5), -5)
	FreeDLL()
	Return 0
End
