Print "a" & Chr(0) & "b" & ChrW(&HD800) & "c"
Print ChrW(&HD83D) & ChrW(&HDE00) & ChrW(&HDE00) & ChrW(&HD83D)
Err.Raise 5, , "x" & Chr(0) & "y"
