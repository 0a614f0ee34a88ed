// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/qt/scroll_action.h"

#include <QAbstractSlider>

// Translates a slider's action number into the scroll code for the view; anything but a single or
// page step, such as a thumb move, becomes Other.
ScrollCode ScrollCodeOfAction(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollCode::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollCode::LineDown;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollCode::PageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollCode::PageDown;
    default:
        return ScrollCode::Other;
    }
}
