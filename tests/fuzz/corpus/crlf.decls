dxA%(a%):"a"
dxB#(b#):"b"
