Class Counter
  Private n
  Private Sub Class_Initialize() : n = 0 : End Sub
  Public Default Property Get Value() : Value = n : End Property
  Public Sub Add(x) : n = n + x : End Sub
End Class
Set c = New Counter
c.Add 5
Print CStr(c) & CInt(c)
