dxA%(a%):"a"
