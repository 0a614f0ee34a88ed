#pragma once

#include "library/track_type.h"

#include <cstdint>
#include <vector>

constexpr uint16_t kFixedZ = 0x0001;
constexpr uint16_t kHidden = 0x0010;
constexpr uint8_t kRightHandShape = 0x80;

struct WinRect {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
};

// One end point of track, carrying the piece that leaves it. Nodes are owned by the layout
// through LayerRoot and the next links; prev names the slot that holds this node, which is a
// LayerRoot entry or an element of the predecessor's next.
struct TrackNode {
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
    double z = 0.0;
    int16_t screenX = 0;
    int16_t screenY = 0;
    int16_t screenAngle = 0;
    uint8_t shape = 0;
    uint8_t layer = 0;
    int16_t number = 0;
    WinRect arcBox[2];
    double flexLength = 0.0;
    TrackType* type = nullptr;
    double station = 0.0;
    uint16_t flags = 0;
    TrackNode** prev = nullptr;
    std::vector<TrackNode*> next;

    bool isOpenEnd() const { return type == nullptr || type->kind == KindEnd; }
    int ends() const { return type ? type->ends : 0; }
    bool fixedZ() const { return (flags & kFixedZ) != 0; }
    bool hidden() const { return (flags & kHidden) != 0; }
};
