.lib "quillstem.dll"
; pointers and banks are addresses, passed as integers
api_GetOpenFileName% (pOpenfilename*):"GetOpenFileNameA"
PeekBank%(bank*, offset%):"PeekBank"
Swap2%(*a, b*, c):"Swap2"
; object parameters pass the object's handle
dGeomSyncEntity( geom%,entity.Entity ):"dGeomSyncEntity"
dGeomLastSync%():"dGeomLastSync"
dBodyPlace#(body.TBody, x#, y#):"dBodyPlace"
dxSetValue%(handle%, value#):"dSetValue"
Combine%(a%, b%, c%):"Combine"
Unnamed%(%, #):"Unnamed"
Tag%(name$, p.Thing*):"Tag"
