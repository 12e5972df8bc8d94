dxOne%(a%):"o"
   
dxTwo%(b%):"t"
