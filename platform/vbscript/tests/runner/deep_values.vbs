' Values nested deeper than the native stack could free by recursion, run by
' vbsrun; the expected output is in deep_values.out beside this file.
Class Node
    Public nxt
End Class

Sub StartRun()
    Dim a, i
    For i = 1 To 1000000
        a = Array(a)
    Next
End Sub
StartRun
Print "a million nested arrays freed"

Dim head, link, i
Set head = Nothing
For i = 1 To 1000000
    Set link = New Node
    Set link.nxt = head
    Set head = link
Next
Set link = Nothing
Set head = Nothing
Print "a chain of a million objects freed"

For i = 1 To 500000
    Set link = CreateObject("Scripting.Dictionary")
    link.Add "next", head
    Set head = link
Next
Set link = Nothing
Set head = Nothing
Print "a chain of half a million Dictionaries freed"

' Left for the end of the program, which frees it with the interpreter.
Dim kept
For i = 1 To 1000000
    kept = Array(kept)
Next
Print "done"
