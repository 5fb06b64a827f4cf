' Place the 6 and 8 for $12 each. After the first hit regress both to $6,
' after every later hit press the number that hit by $6, up to $30.
' A new shooter starts over.
Const START_AMOUNT = 12
Const REGRESS_AMOUNT = 6
Const PRESS_UNIT = 6
Const PRESS_LIMIT = 30

Dim hits, amounts(1), numbers
numbers = Array(6, 8)

Sub WalkupStart()
    hits = 0
    amounts(0) = START_AMOUNT
    amounts(1) = START_AMOUNT
End Sub

Sub Bet()
    Dim i
    If RVState.ComeOut Then Exit Sub

    For i = 0 To UBound(numbers)
        If RVState.WonLastRoll(BET_TYPE_PLACE, numbers(i)) Then
            hits = hits + 1
            If hits = 1 Then
                amounts(0) = REGRESS_AMOUNT : amounts(1) = REGRESS_AMOUNT
            ElseIf amounts(i) + PRESS_UNIT <= PRESS_LIMIT Then
                amounts(i) = amounts(i) + PRESS_UNIT
            End If
        End If
    Next

    For i = 0 To UBound(numbers)
        If RVState.BetOnTable(BET_TYPE_PLACE, numbers(i)) <> amounts(i) Then
            RVState.RemoveBet BET_TYPE_PLACE, numbers(i)
            RVState.AddBet BET_TYPE_PLACE, amounts(i), numbers(i)
        End If
    Next
End Sub
