' Dice sets by table state: the 3-V on the come-out roll, the hardway set
' on 4 and 10, a mixed set on 5 and 9, the 2-V on 6 and 8.
Dim sets
Set sets = CreateObject("Scripting.Dictionary")

Sub SimStart()
    sets.RemoveAll
    sets.Add "come out", Array(DIE_SET_T3_F2, DIE_SET_T3_F2)
    sets.Add 4, Array(DIE_SET_T2_F3, DIE_SET_T2_F3)
    sets.Add 5, Array(DIE_SET_T2_F6, DIE_SET_T3_F5)
    sets.Add 6, Array(DIE_SET_T3_F5, DIE_SET_T3_F5)
End Sub

Function SetFor(point)
    Select Case point
        Case 0 : SetFor = sets("come out")
        Case 4, 10 : SetFor = sets(4)
        Case 5, 9 : SetFor = sets(5)
        Case 6, 8 : SetFor = sets(6)
        Case Else
            Err.Raise vbObjectError + 1, "dice_sets", "No dice set for point " & point
    End Select
End Function

Sub Bet()
    Dim pair
    With RVState
        If .ComeOut Then
            pair = SetFor(0)
            .AddBet BET_TYPE_PASS, .TableMin
        Else
            pair = SetFor(.Point)
        End If
        .SetDiceSet pair(0), pair(1)
        .SetRollType ROLL_PROTEST
    End With
End Sub
