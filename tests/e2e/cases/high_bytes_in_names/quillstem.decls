.lib "quillstem.dll"
dxµÿÀ(été%, naïve$):"d"
