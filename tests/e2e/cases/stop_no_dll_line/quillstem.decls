dxFirst%(a%):"dFirst"
.lib quillstem.dll
dxNeverRead%(a%):"dNeverRead"
