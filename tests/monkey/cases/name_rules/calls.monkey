Import quillstem
Import client_check

Function Calls:Void()
	If InitDLL() <> 1
		Print "FAIL InitDLL"
		Return
	Endif
	Check("Pointers", Pointers(1, 2, 3, 4, 5), 55)
	Check("Keywords", Keywords(5, 4, 3, 2, 1), 35)
	Check("Macros", Macros(1, 2, 3, 4, 5, 6, 7), 140)
	Check("MacroFloats", Int(MacroFloats(1.5, 0.25) * 100.0), 1525)
	Check("MacroTexts", MacroTexts(NativeCString("abc"), NativeCString("de")), 32)
	Check("MacroRepeats", MacroRepeats(1, 2, 3), 123)
	Check("Escaped", Escaped(4, 5, 6), 456)
	Check("Repeats", Repeats(1, 2, 3, 4), 1234)
	Check("CreateWindow", CreateWindow(6, 7), 42)
	Check("min", min(3, -4), -4)
	Check("max", Int(max(2.5, 1.5) * 10.0), 25)
	Check("WIN32", WIN32(2), 64)
	Check("Context", Context(5), 105)
	Check("GetFileTitle", GetFileTitle(1, 2, 3, NativeCString("four")), 1234)
	FreeDLL()
End
