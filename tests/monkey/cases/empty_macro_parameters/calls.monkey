Import quillstem
Import client_check

Function Calls:Void()
	If InitDLL() <> 1
		Print "FAIL InitDLL"
		Return
	Endif
	CheckText("Arrow", Arrow(1, 2), "1>2")
	CheckText("Maybe", Maybe(3), "maybe 3")
	CheckText("Distance", Distance(9, 1), "9..1")
	CheckText("Place", Place(NativeCString("home"), NativeCString("games")), "home/games")
	Check("Plain", Plain(1, 2, 3), 123)
	FreeDLL()
End
