Import quillstem
Import client_check

' The first position where text is not the characters 128 to 255 in order,
' or -1 where it is all of them.
Function FirstNotHigh:Int(text:String)
	For Local i:Int = 0 Until text.Length
		If i = 128 Or text[i] <> 128 + i Then Return i
	Next
	If text.Length <> 128 Then Return text.Length
	Return -1
End

Function Calls:Void()
	If InitDLL() <> 1
		Print "FAIL InitDLL"
		Return
	Endif
	' object-typed results are handles, handed on as integers
	Local file:Int = OpenFile(NativeCString("data.txt"))
	Check("OpenFile", file, 101)
	CheckText("ReadLine", ReadLine(file), "line of data.txt")
	Check("OpenFile another", OpenFile(NativeCString("more.txt")), 102)
	CheckText("ReadLine another", ReadLine(102), "line of more.txt")
	Check("OpenFile again", OpenFile(NativeCString("data.txt")), 101)
	Local bank:Int = CreateBank(64)
	Check("CreateBank", bank, 5064)
	Check("BankSize", BankSize(bank), 64)
	Check("LoadMesh", LoadMesh(NativeCString("cube.b3d"), bank), 805064)
	' symbols found without the blanks and tabs at the ends of their quotes
	Check("Named", Named(10), 11)
	Check("Trailing", Trailing(10), 12)
	CheckText("Padded", Padded(3), "padded 3")
	' symbols with "??" found as they are written
	Check("Twice", Twice(21), 42)
	Check("Odd", Odd(14), 42)
	Check("OddEnd", OddEnd(5), 20)
	' bytes from 128 up arrive as the characters of their codes
	Local eAcute:String = String.FromChar(233)
	Local cafe:String = Cafe()
	Print cafe
	CheckText("Cafe", cafe, "Caf" + eAcute)
	Check("Cafe length", cafe.Length, 4)
	Check("Cafe last code", cafe[3], 233)
	Local high:String = HighBytes()
	Print high[32..]
	Check("HighBytes length", high.Length, 128)
	Check("HighBytes first difference", FirstNotHigh(high), -1)
	' and go back out as the same bytes
	Check("CheckBytes of Cafe", CheckBytes(NativeCString(cafe), 1), 0)
	Check("CheckBytes of HighBytes", CheckBytes(NativeCString(high), 2), 0)
	Local made:String
	For Local code:Int = 128 To 255
		made += String.FromChar(code)
	Next
	Check("CheckBytes of Monkey's own", CheckBytes(NativeCString(made), 2), 0)
	Check("CheckBytes of a different text", CheckBytes(NativeCString("Cafe"), 1), 4)
	' there and back in one call
	Local echoed:String = Echo(NativeCString(high))
	CheckText("Echo", echoed, "echo:" + high)
	Check("Echo first difference", FirstNotHigh(echoed[5..]), -1)
	CheckText("Echo of Cafe", Echo(NativeCString(Cafe())), "echo:Caf" + eAcute)
	FreeDLL()
End
