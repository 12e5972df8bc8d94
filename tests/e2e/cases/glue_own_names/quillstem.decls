.lib "quillstem.dll"
; names that start as the glue's own, or are its string type
Describe$(qs_String%, LPCTSTR%, s$):"Describe"
qs_String%(a%):"qs_String"
A$(a%):"A"
qs_String_A%():"qs_String_A"
Keys%(VK_OEM%, VK_OEM%, MAX_PATH%, MAX_PATH%):"Keys"
; pointer types that meet: dxA and dA, Foo and FOO
dxA%(a%):"dA"
dA#(a#):"dA2"
Foo%(a%):"Foo"
FOO%(a%):"FOO"
FoO%(b%):"FoO"
