.lib "quillstem.dll"
; object-typed results: the object's address, an integer
OpenFile.BBFile( filename$ ):"bbOpenFile"
ReadLine$(file.BBFile):"bbReadLine"
LoadMesh.Mesh(path$, parent.Entity):"bbLoadMesh"
CreateBank*(size%):"bbCreateBank"
BankSize%(bank*):"bbBankSize"
; reported under the name cut at its "."
Missing.Thing(v%):"NotInTheLibrary"
; blanks and tabs at the ends of the quotes are no part of the symbol
Named%(v%):" Name"
Trailing%(v%):"trailing_symbol 	"
Padded$(v%):"	 padded_symbol  "
; question marks in pairs: a decorated C++ name, and trigraphs that would
; change the symbol or end its literal early
Twice%(v%):"??$Twice@H@@YGHH@Z"
Odd%(v%):"Odd??-Name???"
OddEnd%(v%):"odd_end??/"
; string results of bytes 128 to 255, and those bytes sent back
Cafe$():"Cafe"
HighBytes$():"HighBytes"
CheckBytes%(text$, which%):"CheckBytes"
Echo$(text$):"Echo"
