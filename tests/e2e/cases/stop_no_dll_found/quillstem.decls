.lib "
dxNeverRead%(a%):"dNeverRead"
