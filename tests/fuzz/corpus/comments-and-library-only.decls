; comment with : ( ) and "quotes"
	; indented comment
;
.LIB "Upper.dll"
.library "x"
.lib ""
