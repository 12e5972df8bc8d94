.lib "quillstem.dll"
dxGood%(a%):"dGood"
dxBad%:"dBad"
dxNeverRead%(a%):"dNeverRead"
