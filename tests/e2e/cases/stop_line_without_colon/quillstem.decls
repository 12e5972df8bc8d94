.lib "quillstem.dll"
dxFirst%(a%):"dFirst"
dxSecond%(b%)
dxNeverRead%(c%):"dNeverRead"
