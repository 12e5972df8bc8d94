.lib "quillstem.dll"
; string results come back as Monkey strings
Greeting$(n%):"Greeting"
Nothing$(n%):"Nothing"
Blank$():"Blank"
Join$(first$, second$):"Join"
Describe$(class$, count%, ratio#):"describe_item"
Echo$(Echo$):"Echo"
dxName$(handle%):"dName"
GetCommandLine$():"GetCommandLineA"
Sizes$(MAX_PATH%, CSIDL_APPDATA%, MAX_PATH%):"Sizes"
Context$(id%, p*):"Context"
; a string result handed on into a string parameter
TextLength%(text$):"TextLength"
