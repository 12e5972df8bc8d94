; The functions of the test library built from quillstem_dll.c, one of every
; shape a declaration can take. dxMissing is declared but not exported.
.lib "quillstem.dll"

; Int result from int parameters; the weights show the argument order
dxCombine%(a%, b%, c%):"dCombine"
; Float result from float and int parameters mixed
dxBlend#(x#, n%, y#):"dBlend"
; String parameter, then a parameter without a suffix (an integer)
dxChecksum%(text$, seed):"dChecksum"
; Void result with int and string parameters; read back by the next two
dxRemember(value%, tag$):"dRemember"
dxRecall%():"dRecall"
dxRecallTag$():"dRecallTag"

; Declared, but the library has no dMissing
dxMissing%(a%):"dMissing"

; Void result with a float parameter; read back by a float without parameters
dxSetScale(factor#):"dSetScale"
dxScale#():"dScale"
; Void result, no parameters
dxForget():"dForget"
; A parameter named after a reserved word reaches the glue source as _type
dxKind%(type%):"dKind"

; Names without the lower-case dx prefix keep their name as the symbol
QsMultiply%(a%, b%):"QsMultiply"
DxNegate%(a%):"DxNegate"

; The symbol after the colon is the name looked up: a second name for one
; export, and one the library exports under another name than the function's
QsProduct%(a%, b%):"QsMultiply"
qsNothing$():"dNothing"
