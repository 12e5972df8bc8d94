' How a case's calls report a value: "ok NAME" when it is the expected one,
' else a line that names both, so that expected.txt shows which went wrong.

Function Check:Void(name:String, got:Int, want:Int)
	If got = want
		Print "ok " + name
	Else
		Print "FAIL " + name + ": got " + got + ", want " + want
	Endif
End

Function CheckText:Void(name:String, got:String, want:String)
	If got = want
		Print "ok " + name
	Else
		Print "FAIL " + name + ": got ~q" + got + "~q, want ~q" + want + "~q"
	Endif
End
