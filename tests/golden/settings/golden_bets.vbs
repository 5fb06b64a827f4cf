' Pass line with pressing, come bets with odds set by hand, a place bet
' left up, and dice sets by the table state for Pro Test shooters.
Option Explicit
Const ODDS_MAX = -2

Dim unit, stake, lastBankroll, hands, comeBets, placeId

Sub StartRun()
  unit = 10
  stake = unit
  lastBankroll = 0
  hands = 0
  placeId = 0
End Sub

Sub NewHand()
  hands = hands + 1
  comeBets = 0
End Sub

Sub EndHand()
  If hands Mod 500 = 0 Then RVState.DebugLine "Hands so far: " & hands
End Sub

Sub EndRun()
  RVState.ReportLine "Hands seen by the script: " & hands
End Sub

Sub Bet()
  Dim i, b
  If RVState.ComeOut Then
    If RVState.Bankroll > lastBankroll Then
      stake = stake + unit
      If stake > 60 Then stake = unit
    ElseIf RVState.Bankroll < lastBankroll Then
      stake = unit
    End If
    lastBankroll = RVState.Bankroll
    RVState.AddBet BET_TYPE_PASS, stake, , ODDS_MAX
  Else
    If comeBets < 2 Then
      RVState.AddBet BET_TYPE_COME, unit
      comeBets = comeBets + 1
    End If
    For i = 0 To RVState.BetCount - 1
      Set b = RVState.BetByIndex(i)
      If b.BetType = BET_TYPE_COME And Not b.IsNew And b.OddsAmount = 0 Then RVState.SetOdds b.Id, 2 * b.Amount
    Next
    If placeId = 0 Then
      placeId = RVState.AddBet(BET_TYPE_PLACE, 12, 6, , False, True)
    ElseIf RVState.BetById(placeId) Is Nothing Then
      placeId = 0
    End If
  End If
  If RVState.ShooterThrowType = ROLL_PROTEST Then
    If RVState.ComeOut Then
      RVState.SetDiceSet DIE_SET_T3_L6, DIE_SET_T3_L5
    Else
      RVState.SetDiceSet DIE_SET_T2_L1, DIE_SET_T2_L1
    End If
  End If
  If RVState.ComeOut Then RVState.SrrRollType = SRR_ROLL_TYPE_MIN Else RVState.SrrRollType = SRR_ROLL_TYPE_MAX
End Sub
