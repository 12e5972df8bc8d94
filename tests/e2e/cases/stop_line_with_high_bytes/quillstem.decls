Grüße ÿ µ
.lib "quillstem.dll"
