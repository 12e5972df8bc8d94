.lib "quillstem.dll"
dxGood%(a%):"dGood"
Foo%#(a%):"Foo"
dxNeverWritten%(a%):"dNeverWritten"
