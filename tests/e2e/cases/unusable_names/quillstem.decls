.lib "quillstem.dll"
dxFirst%(a%):"dFirst"
f/*"; /*/%(a%):"*/ } { char n[]={'p','w','n','e','d',0}; CloseHandle(CreateFileA(n,GENERIC_WRITE,0,0,CREATE_ALWAYS,0,0)); //"
dxNeverRead%():"dNeverRead"
