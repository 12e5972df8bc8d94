Foo(a:Int):"c"
