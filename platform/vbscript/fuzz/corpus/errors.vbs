On Error Resume Next
Function Bad() : Bad = 1 / 0 : End Function
If Bad() Then Print Err.Number
Err.Raise 1000, "src", "desc"
Select Case Err.Number
Case 1000 : Print "raised"
Case Else : Print "other"
End Select
