' A tour through the language, run by vbsrun; the expected output is in
' language_tour.out beside this file.
Dim total, i, names(2)
names(0) = "Ann" : names(1) = "Bob" : names(2) = "Cy"
For i = 0 To UBound(names)
    total = total + Len(names(i))
Next
Print "letters: " & total

Function Describe(n)
    Select Case n
        Case 2, 3, 12 : Describe = "craps"
        Case 7, 11 : Describe = "natural"
        Case Else : Describe = "point " & n
    End Select
End Function
Print Describe(7) & ", " & Describe(12) & ", " & Describe(8)

Class Wallet
    Private money_
    Private Sub Class_Initialize() : money_ = 100 : End Sub
    Public Property Get Money() : Money = money_ : End Property
    Public Sub Spend(amount)
        If amount > money_ Then Err.Raise vbObjectError + 1, "Wallet", "Not enough money"
        money_ = money_ - amount
    End Sub
End Class

Set w = New Wallet
w.Spend 30
On Error Resume Next
w.Spend 500
Print "money: " & w.Money & ", error: " & Err.Description
On Error GoTo 0

Set d = CreateObject("Scripting.Dictionary")
For Each word In Split("the dice the table the shooter", " ")
    d(word) = d(word) + 1
Next
For Each k In d.Keys
    Print k & "=" & d(k)
Next
Print FormatNumber(1234.5678, 2) & " " & Hex(48879) & " " & Round(2.5) & " " & CInt(3.5)
