// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct GeometryContext;

// Where a layer starts: its root node's position in mm and heading in radians.
struct RootPlacement {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double angle = 0.0;
};

// Moves and turns a whole layer by putting its root node at the new placement and placing every
// piece behind it again; the one way in which a layer is moved, by dialog or by mouse.
void PlaceLayerRoot(GeometryContext& state, int layer, const RootPlacement& placement,
                    const char* stepName);
