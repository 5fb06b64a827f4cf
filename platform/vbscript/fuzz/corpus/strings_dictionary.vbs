Set d = CreateObject("Scripting.Dictionary")
d.Add "a", 1
d("b") = "x"
For Each k In d.Keys : Print k & d(k) : Next
s = Replace(Mid("héllo world", 2), "o", "0")
Print Len(s) & UCase(s) & InStrRev(s, "l") & Split(s, " ")(1)
