.lib "quillstem.dll"
dxGood%(a%):"dGood"
Foo(a% b):"Foo"
