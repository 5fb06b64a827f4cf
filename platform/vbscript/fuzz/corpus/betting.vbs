Dim unit, stake
Sub StartRun() : unit = 10 : stake = unit : End Sub
Sub Bet()
  Dim i
  Do While i < 5
    i = i + 1
    If i Mod 2 = 0 Then stake = stake + unit Else stake = unit
  Loop
  x = -3^2 + &h10 + &hFF& + CLng("12") + Round(2.5) + Fix(-2.5) + Int(-2.5)
End Sub
StartRun : Bet
