#include "library/track_library.h"

TrackLibrary::TrackLibrary() {
    TrackTypes[0].name = "END";
    TrackTypes[0].kind = KindEnd;
    TrackTypeCount = 1;
}
