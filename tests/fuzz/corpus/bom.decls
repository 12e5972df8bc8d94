.lib "quillstem.dll"
dxA%(a%):"a"
