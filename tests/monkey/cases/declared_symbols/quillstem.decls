.lib "quillstem.dll"
; the library exports each function under the symbol after the colon
api_GetTickCount%():"GetTickCount"
CountItems%(list%, extra%):"countitems"
Pair%(a%, b%):"_Pair@8"
dxScale#(v#, k#):"dxScale"
dxOffset%(v%):"dOffset"
Sleep%(ms%):"sleep_for"
Trailing%(v%):"trailing_symbol" and text after it
; blanks and tabs before the quote are skipped
Spaced%(v%): 	 "spaced_symbol"
; no symbol there: the name, a leading "dx" as "d", as before
NoSymbol%(v%):""
dxEmpty%(v%):""
Slashed%(v%):"sla\shed"
Unquoted%(v%):unquoted_symbol
OneQuote%(v%):"one_quote
Tabbed%(v%):"tab	bed"
; a symbol the library lacks: reported under that symbol
Missing%(v%):"NotInTheLibrary"
