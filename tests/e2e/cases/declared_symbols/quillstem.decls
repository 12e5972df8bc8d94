.lib "quillstem.dll"
api_GetActiveWindow%():"GetActiveWindow"
FSOUND_Init%(mixrate%, maxchannels%, flags%):"_FSOUND_Init@12"
dxSetValue%(handle%, value#):"dSetValue"
Lower%():"lower"
Blanks%(): 	"Blanks@0" ; a comment after the symbol
NoQuotes%():Other
Empty%():""
Escaped%():"a\\b"
Tabbed%():"a	b"
Unclosed%():"Open
Carriage%():"Cart"
High%():"Hié"
