; quillstem.decls - the functions quillstem.dll exports, one per line.
; A declaration: name, result suffix, (parameters with suffixes): "symbol"
;   %  integer     #  float     $  string     no suffix: integer
.lib "quillstem.dll"

; Handles and values
dxCreateThing%(kind%, scale#):"dCreateThing"
dxSetValue%(handle%, value#):"dSetValue"
dxGetValue#(handle%, key$):"dGetValue"
dxSetName(handle, name$):"dSetName"
dxDescribe$(handle%):"dDescribe"

; A parameter named after a reserved word gets an underscore in the bindings
; (only when no blank stands next to it: "a%, type%" keeps its name)
dxSetType(handle%,type%):"dSetType"

; Empty brackets: a function without parameters
dxVersion%():"dVersion"
dxShutdown():"dShutdown"
