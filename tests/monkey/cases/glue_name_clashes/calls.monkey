Import quillstem
Import client_check

Function Calls:Void()
	If InitDLL() <> 1
		Print "FAIL InitDLL"
		Return
	Endif
	CheckText("Wrap", Wrap(NativeCString("in"), 7), "[in|7]")
	Check("qs_String", qs_String(4), 13)
	CheckText("qs_Text", qs_Text(5), "text 5")
	' each used twice, in both orders: neither may reach the other
	CheckText("A", A(3), "A3")
	Check("qs_String_A", qs_String_A(3), 503)
	Check("qs_String_A first", qs_String_A(8), 508)
	CheckText("A after", A(8), "A8")
	Check("F", F(6, NativeCString("four")), 604)
	CheckText("Label", Label(NativeCString("tag"), 2), "tag#2")
	Check("dxR", dxR(1, 2), 12)
	Check("Paths", Paths(3, 4), 34)
	Check("dxA", dxA(21), 42)
	Check("dA", Int(dA(1.5, 3.0) * 100.0), 450)
	Check("Foo", Foo(5), 1005)
	CheckText("FOO", FOO(NativeCString("foo")), "<foo>")
	Check("Foo_13", Int(Foo_13(5.0) * 100.0), 250)
	Check("dxB", dxB(10), 9)
	Check("dB", dB(10), 8)
	' a result handed on into the parameters that the rules renamed
	CheckText("Wrap of Label", Wrap(NativeCString(Label(NativeCString("x"), 1)), 2), "[x#1|2]")
	Check("F of A", F(1, NativeCString(A(12345))), 106)
	FreeDLL()
End
