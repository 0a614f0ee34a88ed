// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/library_lock.h"
#include "library/track_library.h"
#include "platform/platform_context.h"

#include <string>

struct LibraryContext : PlatformContext {
    TrackLibrary library;
    LibraryLock libraryLock;
    // The text of the last library file read, kept so that the next read fills its memory
    // rather than a fresh allocation that is first filled with zeros.
    std::string libraryText;
};
