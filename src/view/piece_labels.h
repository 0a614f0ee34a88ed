// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/layout.h"
#include "view/track_paths.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct DisplaySwitches;

// A piece's name written beside it, its box in world mm.
struct PieceLabel {
    const TrackNode* node = nullptr;
    std::string text;
    WorldBox box;
};

struct LabelPlacement {
    std::vector<PieceLabel> labels;
    // The pieces whose name found no place clear of the names placed before.
    size_t skipped = 0;
};

// The size of a text in world mm.
struct WorldSize {
    double width = 0.0;
    double height = 0.0;
};

// The names of the pieces of the chosen layers, each put at the first of its candidate places
// beside the piece (along it, to either side, a little farther out each round) where it meets
// no name placed before, preferring places that cover no track; a name that meets another
// everywhere is left out and counted. `reach` is how far the track spreads to either side of
// its centre line. With a view, only the pieces that its z range lets through are named.
LabelPlacement PlaceLabels(const Layout& layout, const std::array<bool, kLayerCount>& layers,
                           const DisplaySwitches& display, double reach,
                           const std::function<WorldSize(const std::string&)>& measure,
                           const ViewState* zRange = nullptr);

// Whether two boxes share more than an edge.
bool BoxesOverlap(const WorldBox& a, const WorldBox& b);

// The names of one drawing job, such as an export, placed at its first pass at that pass's
// scale and in its canvas's font, so that every page and tile of the job shows the same.
struct LabelJob {
    std::array<bool, kLayerCount> layers{};
    std::optional<LabelPlacement> placement;
};
