' Fibonacci progression on the don't pass: one step up after a loss, two
' steps back after a win, nothing on a push. The sequence lives in a class.
Class Fibonacci
    Private seq()
    Private pos

    Private Sub Class_Initialize()
        ReDim seq(1)
        seq(0) = 1 : seq(1) = 1
        pos = 0
    End Sub

    Public Property Get Units()
        Units = seq(pos)
    End Property

    Public Sub Lost()
        pos = pos + 1
        If pos > UBound(seq) Then
            ReDim Preserve seq(pos)
            seq(pos) = seq(pos - 1) + seq(pos - 2)
        End If
    End Sub

    Public Sub Won()
        pos = pos - 2
        If pos < 0 Then pos = 0
    End Sub
End Class

Const UNIT = 5
Dim fib, lastBankroll, started
Set fib = New Fibonacci

Sub Bet()
    If Not RVState.ComeOut Then Exit Sub
    If started Then
        If RVState.Bankroll > lastBankroll Then fib.Won Else If RVState.Bankroll < lastBankroll Then fib.Lost
    End If
    started = True
    lastBankroll = RVState.Bankroll
    RVState.AddBet BET_TYPE_DONT_PASS, UNIT * fib.Units
End Sub
