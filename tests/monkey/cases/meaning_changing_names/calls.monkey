Import quillstem
Import client_check

Function Calls:Void()
	If InitDLL() <> 1
		Print "FAIL InitDLL"
		Return
	Endif
	Check("TEXT", TEXT(5), 1005)
	Check("__TEXT", __TEXT(5), 2005)
	Check("API_SET", API_SET(5), 3005)
	Check("__INT16_C", __INT16_C(5), 4005)
	Check("__gthrw_", __gthrw_(5), 5005)
	Check("NTDDI_VERSION_FROM_WIN32_WINNT", NTDDI_VERSION_FROM_WIN32_WINNT(5), 6005)
	Check("PROBE_ALIGNMENT", PROBE_ALIGNMENT(5), 7005)
	Check("GetFreeSpace", GetFreeSpace(5), 8005)
	Check("SetSysModalWindow", SetSysModalWindow(5), 9005)
	Check("___GLIBCXX_UNUSED_PARAM", ___GLIBCXX_UNUSED_PARAM(5), 10005)
	Check("Widths", Widths(70000, -2, 3, 4, 5, 6), 63)
	CheckText("Simd", Simd(1, 2), "1,2")
	FreeDLL()
End
