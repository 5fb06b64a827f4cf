Set re = New RegExp
re.Pattern = "(\d+)-(\d+)"
re.Global = True
Set m = re.Execute("1-2 33-44")
For Each x In m
  Print x.Value & x.SubMatches(1)
Next
Print re.Replace("5-6", "$2+$1")
