' Martingale on the pass line: double the bet after a loss, back to one
' unit after a win, and start over when the next bet would pass the limit.
Const UNIT = 10
Const MAX_BET = 500

Dim currentBet, lastBankroll, betPlaced

Sub SimStart()
    currentBet = UNIT
    lastBankroll = RVState.Bankroll
    betPlaced = False
End Sub

Sub Bet()
    If Not RVState.ComeOut Then Exit Sub

    If betPlaced Then
        If RVState.Bankroll > lastBankroll Then
            currentBet = UNIT
        ElseIf RVState.Bankroll < lastBankroll Then
            currentBet = currentBet * 2
            If currentBet > MAX_BET Then currentBet = UNIT
        End If
    End If

    lastBankroll = RVState.Bankroll
    RVState.AddBet BET_TYPE_PASS, currentBet
    betPlaced = True
End Sub
