
Import "quillstemlib.cpp"

Extern

	' Wrapper functions...

	Function InitDLL:Int ()
	Function FreeDLL:Void ()

	' C-string hack by Ostrovane!

	Function NativeCString:CStringNative(S:String)
		Class CStringNative Abstract
	End

	' Quillstem functions...

	Function FindWindow:Int (_class:CStringNative, title:CStringNative)="qs_FindWindow"
	Function GetFileType:Int (File:CStringNative, _Default:Int)="qs_GetFileType"
	Function Foo:Void (comment:CStringNative, _method:Int)
	Function All:Int (_END:Int, _Bool:Int, _String:Int, _Int:Int, _self:Int, _New:Int, _Strict:Int)
	Function Cpp:Void (_and:Int, _or:Int, _not:Int, _xor:Int, _bitand:Int, _bitor:Int, _compl:Int, _and_eq:Int, _this:Int, _typename:Int, _char8_t:Int, _register:Int)
	Function Kept:Void (object:Int, Throwable:Int, This:Int, type:Int, Type:Int, _int:Int)
	Function Table:Void (_type:Int, _string:CStringNative, __method:Float, _int:Int, _Int:Int)

Public
