Foo(a%):"a"
Foo(a%,Void):"v"
