Import quillstem
Import client_check

Function Calls:Void()
	If InitDLL() <> 1
		Print "FAIL InitDLL"
		Return
	Endif
	Check("MessageBeep", MessageBeep(41), 42)
	Check("CreateFont", CreateFont(12, 34), 1234)
	Check("Rect", Rect(4, 2), 42)
	CheckText("Str", Str(5), "str 5")
	Check("Limits", Limits(1, 2, 3, 4), 30)
	Check("Directions", Directions(1, 2, 3), 123)
	Check("abs", abs(-42), 42)
	Check("swap", swap(1, 2), 21)
	Check("Streams", Streams(4, 3, 2, 1), 20)
	Check("_WIN32", _WIN32(2), 64)
	Check("WIN64", WIN64(2), 128)
	Check("_X86_", _X86_(2), 172)
	Check("i386", i386(2), 772)
	Check("Predefined", Predefined(1, 1, 1, 2), 14)
	Check("bbPrint", bbPrint(37), 42)
	Check("gc_mark", gc_mark(36), 42)
	Check("Program", Program(4, 2), 42)
	FreeDLL()
End
