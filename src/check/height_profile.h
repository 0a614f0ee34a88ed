// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/canvas.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Layout;
struct TrackNode;

struct ProfilePoint {
    int32_t number = 0;
    double station = 0.0;
    double z = 0.0;
    bool fixed = false;
};

// A stretch between two breaks of the profile: its ends, fixed heights, the place where it
// leaves a main line for a branch, and the ends of the profile.
struct ProfileStretch {
    size_t from = 0;
    size_t to = 0;
    double grade = 0.0;
};

// A piece with branches on the way, and the end that the profile follows through it.
struct ProfileFork {
    int32_t number = 0;
    int ends = 0;
    int chosen = 0;
};

// The node that the profile's open end joins at another height, as the layout check finds it.
struct ProfileStep {
    int32_t number = 0;
    double z = 0.0;
};

struct Profile {
    std::vector<ProfilePoint> points;
    std::vector<ProfileStretch> stretches;
    std::vector<ProfileFork> forks;
    // Index into stretches, or -1 when no stretch rises or falls.
    int steepest = -1;
    // Number 0 where the end joins no node of `layout`, or one at its own height.
    ProfileStep step;
};

// From `start` along next[0] to the open end; at a fork whose number `choices` holds, along
// that end instead. Stations count on from the start's own. With a layout, the step where the
// open end joins one of its nodes at another height.
Profile BuildProfile(const TrackNode* start, const std::map<int32_t, int>& choices,
                     const Layout* layout = nullptr);

// Where the plot lies in the canvas, in device pixels.
struct ProfileFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Axes with their lengths in the display unit, the line of heights with a mark at every
// node (a box at fixed heights, red at the current node), each stretch's grade in percent,
// the steepest stretch drawn wide and a step at the end drawn as wide, with its height.
void DrawProfile(Canvas& canvas, const Profile& profile, const ProfileFrame& frame, bool inchUnits,
                 int32_t currentNode);

// The pixel at which the profile shows that station and height.
struct ProfilePixel {
    int x = 0;
    int y = 0;
};
ProfilePixel ProfilePixelAt(const Profile& profile, const ProfileFrame& frame, double station,
                            double z);

// The number of the node whose mark lies nearest to (px, py) within a few pixels, or 0.
int32_t ProfileNodeAt(const Profile& profile, const ProfileFrame& frame, int px, int py);
