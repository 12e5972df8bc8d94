; Only comments and library lines: no function at all
.lib "quillstem.dll"
	; an indented comment: with (brackets) and "quotes"
.LIB "QUILLSTEM.DLL"

.library "other.dll" ; any word starting with .lib
