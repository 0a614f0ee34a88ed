// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Widens what in a window is too narrow for its text, as a translation longer than the English
// that the window was laid out for makes it: a label, button, check box, radio button or group
// box narrower than its text needs, a menu bar too narrow for its titles. Its layout then moves
// what lies beside it and the window grows with it, within the screen. A window whose texts all fit
// keeps every size and place as it is. Called as a window is shown.
void MakeRoomForTexts(QWidget& window);
