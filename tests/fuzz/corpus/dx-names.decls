dx():"d"
DXUpper%():"u"
DxMixed():"m"
