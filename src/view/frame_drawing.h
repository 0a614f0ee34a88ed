// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct ViewDC;

// Measuring lines every 100 mm (every foot in inch units) over world -10000..10000 mm with
// their distances beside them, drawn under the track.
void DrawGrid(ViewDC& dc);
// The baseboard outline read from the frame file.
void DrawFrame(ViewDC& dc);
