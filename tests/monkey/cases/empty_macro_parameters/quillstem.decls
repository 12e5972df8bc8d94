.lib "quillstem.dll"
; parameters named like macros that stand for nothing where the glue is: a
; typedef line still compiles with them (the parameter just loses its name),
; but a string result's wrapper passes its parameters on by name
Arrow$(IN%, OUT%):"Arrow"
Maybe$(OPTIONAL%):"Maybe"
Distance$(far%, near%):"Distance"
Place$(CFG_CD$, CFG_MODPATH$):"Place"
; with an integer result the same names are fine
Plain%(IN%, OUT%, far%):"Plain"
