; Baseboard, drawn in Ferrovel
m 0 0
l 2400 0
l 0 650
l -1800 0
l 0 1150
l -600 0
l 0 -1800
;@opening
m 1800 150
l 400 0
l 0 300
l -400 0
l 0 -300
;@wall
m -300 2000
l 3000 0
l 0 -2300
e
