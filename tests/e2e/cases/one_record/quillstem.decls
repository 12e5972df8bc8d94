.lib "quillstem.dll"
dxSetValue%(handle%, value#):"dSetValue"
