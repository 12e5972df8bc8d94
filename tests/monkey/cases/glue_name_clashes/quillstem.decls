.lib "quillstem.dll"
; names that start as the glue's own do: parameters, and functions with and
; without a string result
Wrap$(qs_String$, n%):"Wrap"
qs_String%(v%):"qs_String"
qs_Text$(qs_n%):"qs_Text"
; A's string result goes through a wrapper named like the function after it
A$(v%):"A"
qs_String_A%(v%):"qs_String_A"
; the glue's type for strings, as a parameter's name
F%(LPCTSTR%, x$):"F"
Label$(LPCTSTR$, n%):"Label"
; a repeated name whose new name is taken before the glue
dxR%(VK_OEM%, VK_OEM%):"dR"
Paths%(MAX_PATH%, MAX_PATH%):"Paths"
; pointer types that meet: "dx" against "d", and case
dxA%(v%):"dA"
dA#(a#, b#):"dA_float"
Foo%(v%):"Foo"
FOO$(text$):"FOO"
; the name FOO's pointer type took is this one's own
Foo_13#(v#):"Foo_13"
; the same signature shares its pointer type
dxB%(v%):"dB"
dB%(v%):"dB_again"
