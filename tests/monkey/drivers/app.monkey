' The console program (C++_Tool target) around a case's calls.
Import calls

Function Main:Int()
	Calls()
	Return 0
End
