.lib "quillstem.dll"
; names of what the desktop game target puts before (or, imported first, after) the glue
; <shlobj.h>
SHGetFolderPath%(folder%):"SHGetFolderPath"
ItemIdList%(id%):"ItemIdList"
Folder%(v%):"Folder"
Folders%(CSIDL_APPDATA%, CSIDL_PERSONAL%):"Folders"
; OpenGL
glClear%(mask%):"glClear"
glGetError%():"glGetError"
Lights%(GL_LIGHT0%, GL_TRUE%, GL_BGRA%):"Lights"
; GLFW
glfwGetTime#():"glfwGetTime"
glfwInit%():"glfwInit"
Keys%(GLFW_KEY_A%, GLFW_PRESS%):"Keys"
; OpenAL
alcCreateContext%(device%, attributes%):"alcCreateContext"
alGetError%():"alGetError"
AlGetError%():"AlGetError"
Sources%(AL_NONE%, AL_SOURCE_STATE%, ALC_TRUE%):"Sources"
; stb
stbi_load%(v%):"stbi_load"
; mojo and the target's own C++
gxtkAudio%():"gxtkAudio"
BBGlfwGame%():"BBGlfwGame"
Window%(CFG_GLFW_WINDOW_WIDTH%, CFG_GLFW_WINDOW_HEIGHT%):"Window"
; a string result under such a name, with such parameters
alcGetString$(device%, AL_NONE%):"alcGetString"
