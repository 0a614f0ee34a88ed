; Baseboard of 2000 x 1200 mm with its lower left corner at the world origin.
m 0 0
l 2000 0
l 0 1200
l -2000 0
l 0 -1200
e
