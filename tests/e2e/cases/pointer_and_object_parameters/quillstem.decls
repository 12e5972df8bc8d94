.lib "quillstem.dll"
; pointers and banks are addresses, passed as integers
api_GetOpenFileName% (pOpenfilename*):"GetOpenFileNameA"
Peek%(*bank, off*set%, end*):"Peek"
dGeomSyncEntity( geom%,entity.Entity ):"dGeomSyncEntity"
At(body.TBody, x#, a.b*.c):"At"
NoName%(%, #, ,*, .x$):"NoName"
Plain%(a%, b*c%):"Plain"
