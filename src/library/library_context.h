// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/library_lock.h"
#include "library/track_library.h"
#include "platform/platform_context.h"

struct LibraryContext : PlatformContext {
    TrackLibrary library;
    LibraryLock libraryLock;
    // The shapes of the library's rows, built into again by the next load.
    ShapePool shapePool;
};
