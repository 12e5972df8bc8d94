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
	Check("Classify", Classify(NativeCString("window"), NativeCString("Notepad")), 67)
	Check("GetFileKind", GetFileKind(NativeCString("a.txt"), 7), 507)
	Check("Note", Note(NativeCString("hi"), 3), 203)
	Check("Seven", Seven(1, 2, 3, 4, 5, 6, 7), 140)
	Check("Add", Add(40, 2), 42)
	Check("Alt", Alt(7, 6, 5, 4, 3, 2, 1), 84)
	Check("Cpp", Cpp(1, 1, 1, 1, 1, 1, 1, 2), 44)
	Check("Blocks", Blocks(2, 0, 0, 0, 0, 0, 0, 1), 10)
	Check("Table", Int(Table(3, 1.5, 2.0) * 100.0), 600)
	Check("Kept", Kept(1, 2, 3, 4), 1234)
	Check("Scale", Int(Scale(1.25, 4.0) * 100.0), 500)
	FreeDLL()
	Return 0
End
