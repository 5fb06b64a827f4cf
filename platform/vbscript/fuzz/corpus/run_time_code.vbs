Sub S(a) : Dim n : Execute "n = a & Escape(""x y"")" : Print Eval("n = ""1x%20y""") : End Sub
S 1
ExecuteGlobal "Function Twice(n) : Twice = 2 * n : End Function"
Set f = GetRef("Twice")
Print f(LenB(MidB("abcd", 3)))
Print Join(Filter(Array("ab", "cd"), "A", True, 1), ",") & Unescape("%u20AC") & SetLocale(GetLocale())
