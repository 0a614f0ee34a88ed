// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether another track library may still be loaded: laying track locks the loaded one.
struct LibraryLock {
    bool TrackLibraryChangeable = true;
};
