d = DateSerial(2024, 2, 29)
Print DateAdd("m", 1, d) & " " & Weekday(d) & " " & FormatDateTime(d, vbLongDate)
Print DateDiff("d", #1/1/2024#, d) & MonthName(Month(d))
Print FormatCurrency(-1234.5) & FormatPercent(0.256) & FormatNumber(1234.5678, 2, , , -1)
