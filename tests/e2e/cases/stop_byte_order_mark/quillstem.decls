.lib "quillstem.dll"
dxNeverRead%(a%):"dNeverRead"
