// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The unit that lengths are shown and entered in; a layout file stores it.
struct LengthUnits {
    bool InchUnits = false;
};
