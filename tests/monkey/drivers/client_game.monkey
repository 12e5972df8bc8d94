' The desktop game (Desktop_Game_(Glfw3) target) around a case's calls: made
' from Main and, in a run with a window, again from OnCreate, where the window
' and its OpenGL context exist. A run without one ends in Main, before any
' OpenGL is needed: Wine's 32-bit OpenGL needs the host's 32-bit Mesa.
' run-game.sh writes the program's main file, which imports the module and
' mojo in the order under test and then this.
Import mojo
Import calls

Class ClientGame Extends App
	Method OnCreate:Int()
		Print "OnCreate " + DeviceWidth() + "x" + DeviceHeight()
		Calls()
		EndApp
		Return 0
	End
End

Function RunClientGame:Int(withWindow:Bool)
	Calls()
	If withWindow
		New ClientGame
	Else
		EndApp
	Endif
	Return 0
End
