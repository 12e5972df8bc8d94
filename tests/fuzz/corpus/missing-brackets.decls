dxGood%(a%):"g"
Bad%:"b"
