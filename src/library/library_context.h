#pragma once

#include "library/track_library.h"
#include "platform/platform_context.h"

struct LibraryContext : PlatformContext {
    TrackLibrary library;
};
