Print "before"
x = 1
y = x / 0
Print "after"
