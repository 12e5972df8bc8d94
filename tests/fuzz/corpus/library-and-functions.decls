; the functions the library exports
.lib "quillstem.dll"

dxCreateThing%(kind%, scale#):"dCreateThing"
dxSetName(handle, name$):"dSetName"
