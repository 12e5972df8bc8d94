.lib "q.dll"
.lib no quote
