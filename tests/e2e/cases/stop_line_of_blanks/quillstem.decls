dxFirst%(a%):"dFirst"
   
dxNeverRead%(a%):"dNeverRead"
