Import quillstem
Import client_check

Function Calls:Void()
	If InitDLL() <> 1
		Print "FAIL InitDLL"
		Return
	Endif
	Check("SHGetFolderPath", SHGetFolderPath(25), 26)
	Check("ItemIdList", ItemIdList(40), 42)
	Check("Folder", Folder(38), 42)
	Check("Folders", Folders(26, 5), 2605)
	Check("glClear", glClear(21), 42)
	Check("glGetError", glGetError(), 1280)
	Check("Lights", Lights(1, 2, 3), 123)
	Check("glfwGetTime", Int(glfwGetTime() * 10.0), 25)
	Check("glfwInit", glfwInit(), 77)
	Check("Keys", Keys(6, 5), 65)
	Check("alcCreateContext", alcCreateContext(4, 2), 42)
	Check("alGetError", alGetError(), 40964)
	Check("AlGetError", AlGetError(), 12)
	Check("Sources", Sources(3, 2, 1), 321)
	Check("stbi_load", stbi_load(39), 42)
	Check("gxtkAudio", gxtkAudio(), 33)
	Check("BBGlfwGame", BBGlfwGame(), 44)
	Check("Window", Window(640, 480), 640480)
	CheckText("alcGetString", alcGetString(1, 2), "device 1 value 2")
	FreeDLL()
End
