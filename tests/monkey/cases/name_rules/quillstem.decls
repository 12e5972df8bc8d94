.lib "quillstem.dll"
; 1. pointers and objects, and the later rules on what is left of them
Pointers%(class*, MAX_PATH*, e.Entity, %, GL_TRUE.Thing):"Pointers"
; 2. keywords of Monkey, in any case, and of C++
Keywords%(Local%, THEN%, new%, delete%, int%):"Keywords"
; 3. parameter names that are macros where the glue stands
Macros%(MAX_PATH%, GL_TRUE%, CSIDL_APPDATA%, WIN32%, TRUE%, FALSE%, NULL%):"Macros"
MacroFloats#(MAX_PATH#, GL_TRUE#):"MacroFloats"
MacroTexts%(MAX_PATH$, CSIDL_APPDATA$):"MacroTexts"
; 3 before 4: a macro name repeated, and after its own escaped form
MacroRepeats%(MAX_PATH%, MAX_PATH%, qs_MAX_PATH%):"MacroRepeats"
Escaped%(qs_GL_TRUE%, GL_TRUE%, GL_TRUE%):"Escaped"
; 4. repeated names
Repeats%(a%, a%, a_2%, A%):"Repeats"
; 5. function names that clash with what stands before the glue
CreateWindow%(w%, h%):"CreateWindow"
min%(a%, b%):"min"
max#(a#, b#):"max"
WIN32%(v%):"WIN32"
; 6. a pointer type name that clashes
Context%(v%):"Context"
; all at once
GetFileTitle%(MAX_PATH*, Default%, MAX_PATH%, TRUE$):"GetFileTitle"
