Import quillstem
Import client_check

Function Calls:Void()
	If InitDLL() <> 1
		Print "FAIL InitDLL"
		Return
	Endif
	Check("api_GetTickCount", api_GetTickCount(), 1000)
	Check("CountItems", CountItems(4, 2), 42)
	Check("Pair", Pair(3, 4), 304)
	Check("dxScale", Int(dxScale(1.5, 3.0) * 100.0), 450)
	Check("dxOffset", dxOffset(5), 12)
	Check("Sleep", Sleep(30), 15)
	Check("Trailing", Trailing(5), 15)
	Check("Spaced", Spaced(5), 20)
	Check("NoSymbol", NoSymbol(10), 11)
	Check("dxEmpty", dxEmpty(10), 12)
	Check("Slashed", Slashed(10), 13)
	Check("Unquoted", Unquoted(10), 14)
	Check("OneQuote", OneQuote(10), 15)
	Check("Tabbed", Tabbed(10), 16)
	FreeDLL()
End
