Import quillstem
Import client_check

Function Calls:Void()
	If InitDLL() <> 1
		Print "FAIL InitDLL"
		Return
	Endif
	' printed as it comes, and kept
	Print Greeting(1)
	Local kept:String = Greeting(2)
	Local other:String = Greeting(3)
	CheckText("Greeting", kept, "hello 2")
	CheckText("Greeting again", other, "hello 3")
	Check("Greeting length", Greeting(45).Length, 8)
	CheckText("Greeting joined", Greeting(4) + "/" + Greeting(5), "hello 4/hello 5")
	' NULL: an empty string, printed and kept
	Print Nothing(1)
	Local none:String = Nothing(2)
	Check("Nothing", none.Length, 0)
	CheckText("Nothing joined", "[" + Nothing(3) + "]", "[]")
	CheckText("Blank", Blank(), "")
	CheckText("Join", Join(NativeCString("ab"), NativeCString("cd")), "abcd")
	CheckText("Describe", Describe(NativeCString("box"), 3, 1.5), "box x3 at 1.50")
	CheckText("Echo", Echo(NativeCString("echo")), "echo!")
	CheckText("dxName", dxName(7), "thing 7")
	CheckText("GetCommandLine", GetCommandLine(), "quillstem command line")
	CheckText("Sizes", Sizes(260, 26, 1), "260/26/1")
	CheckText("Context", Context(9, 1234), "context 9 at 1234")
	' a result handed on into a string parameter
	Check("TextLength", TextLength(NativeCString(Greeting(12))), 8)
	Check("TextLength of Nothing", TextLength(NativeCString(Nothing(1))), 0)
	CheckText("Join of results", Join(NativeCString(dxName(1)), NativeCString(Greeting(6))), "thing 1hello 6")
	FreeDLL()
End
