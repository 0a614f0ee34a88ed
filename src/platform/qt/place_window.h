// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Placements other than a control id.
inline constexpr int kPlaceCentre = -1;
inline constexpr int kPlaceParentCentre = -2;
inline constexpr int kPlaceGroupButton = -3;
inline constexpr int kPlaceBelowReference = -4;
inline constexpr int kPlaceBottomRight = -5;

// Keeps a window of that size fully on the screen, preferring its top-left corner when the
// window is larger than the screen.
QPoint ClampToScreen(QPoint position, QSize size, const QRect& screen);

// Moves window so that the point named by placement (a control's centre, or the window's)
// lies under the mouse pointer, or at the parent's centre for kPlaceParentCentre; then keeps it
// on the screen.
void PlaceWindow(QWidget* window, int placement, QWidget* reference);

// Opens a dialog with that control under the mouse pointer.
inline void PlaceDialog(QWidget* dialog, int controlId) {
    PlaceWindow(dialog, controlId, nullptr);
}
