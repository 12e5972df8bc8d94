; several records, in declaration order
.lib "quillstem.dll"
dxSetValue%(handle%, value#):"dSetValue"
dxGetValue#(a%, s$):"dGetValue"
Baz(x, y):"Baz"
dxSetValue%(handle%, value#):"dSetValue"
