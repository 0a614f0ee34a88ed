// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/height_profile.h"

#include "check/gap_search.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"
#include "view/grade_bands.h"

#include <algorithm>
#include <cmath>

namespace {

// Follows a track from a start node through chosen ends, turns it into points of station and
// height with a grade for each stretch between breaks, and plots the result. BuildProfile fills
// the Profile, and the functions after it only read it. Drawing, pixel lookup and the search under
// the pointer each work out their Scale anew from profile and frame, so all must be given the same
// two for a mark to be found where it was drawn. Lengths stay in mm throughout; inches come in
// only for tick steps and texts.
constexpr Colour kAxisColour{0, 0, 0};
constexpr Colour kLineColour = kGradeColours[0];
constexpr Colour kSteepColour = kGradeColours[3];
constexpr Colour kCurrentColour{255, 0, 0};
constexpr int kMarginLeft = 64;
constexpr int kMarginBottom = 36;
constexpr int kMarginTop = 24;
constexpr int kMarginRight = 16;
constexpr int kMark = 3;
constexpr int kHitRadius = 8;
// The range is divided by this before the step is rounded up, so an axis has at most this many
// whole steps.
constexpr int kTicks = 6;

// World to pixels over the plot area inside the frame's margins.
struct Scale {
    double s0 = 0.0;
    double z0 = 0.0;
    // Pixels per mm, fitted separately for each axis, so a slope on the plot is not the slope of
    // the track.
    double perMmX = 1.0;
    double perMmY = 1.0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    int x(double station) const {
        return left + static_cast<int>(std::lround((station - s0) * perMmX));
    }
    // Pixels count downwards while heights count upwards, hence the subtraction from the bottom
    // edge.
    int y(double z) const { return bottom - static_cast<int>(std::lround((z - z0) * perMmY)); }
};

Scale scaleOf(const Profile& profile, const ProfileFrame& frame) {
    Scale scale;
    scale.left = frame.left + kMarginLeft;
    // The right edge stays at least a pixel beyond the left however small the frame is: a width of
    // 70 would give 54, left of the margin, and 65 is taken instead. drawAxes divides by the
    // scale, which must not be zero or negative.
    scale.right = frame.left + std::max(kMarginLeft + 1, frame.width - kMarginRight);
    scale.top = frame.top + kMarginTop;
    scale.bottom = frame.top + std::max(kMarginTop + 1, frame.height - kMarginBottom);
    double s0 = 0.0, s1 = 1.0, z0 = 0.0, z1 = 1.0;
    if (!profile.points.empty()) {
        // Only s1 is widened below, as stations count on from the first point; heights can go
        // either way.
        s0 = s1 = profile.points.front().station;
        z0 = z1 = profile.points.front().z;
        for (const ProfilePoint& p : profile.points) {
            s1 = std::max(s1, p.station);
            z0 = std::min(z0, p.z);
            z1 = std::max(z1, p.z);
        }
        // The height across the step belongs to the range too, or the line drawn to it would leave
        // the plot.
        if (profile.step.number != 0) {
            z0 = std::min(z0, profile.step.z);
            z1 = std::max(z1, profile.step.z);
        }
    }
    // A level line sits in the middle of a band of 20 mm.
    if (z1 - z0 < 20.0) {
        const double middle = (z0 + z1) / 2.0;
        z0 = middle - 10.0;
        z1 = middle + 10.0;
    }
    // A profile of a single node has no length, and the division below needs one.
    if (s1 - s0 < 1.0) {
        s1 = s0 + 1.0;
    }
    scale.s0 = s0;
    scale.z0 = z0;
    scale.perMmX = (scale.right - scale.left) / (s1 - s0);
    scale.perMmY = (scale.bottom - scale.top) / (z1 - z0);
    return scale;
}

// A step of 1, 2 or 5 times a power of ten in the display unit, about range / kTicks.
double niceStep(double rangeMm, bool inch) {
    const double unit = inch ? kInchToMm : 1.0;
    const double raw = rangeMm / unit / kTicks;
    // The largest power of ten not above the raw step. A range of 1300 mm gives raw 216.7 and
    // power 100; 100 and 200 are too small, so the step is 500. The range must be above 0, which
    // scaleOf sees to.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    // The factor 10 catches raw steps above five powers: 700 becomes 1000.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= raw) {
            break;
        }
    }
    return step * unit;
}

// As many decimals as tell neighbouring ticks apart: a step of 0.5 needs 1, one of 0.01 needs 2.
// The 1e-9 keeps a logarithm rounded slightly upwards from adding a decimal.
int decimalsFor(double stepMm, bool inch) {
    const double step = inch ? stepMm / kInchToMm : stepMm;
    return step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

void drawMark(Canvas& canvas, int x, int y, bool box, int size) {
    if (box) {
        canvas.drawLine(x - size, y - size, x + size, y - size);
        canvas.drawLine(x + size, y - size, x + size, y + size);
        canvas.drawLine(x + size, y + size, x - size, y + size);
        canvas.drawLine(x - size, y + size, x - size, y - size);
    } else {
        canvas.drawLine(x - size, y, x + size + 1, y);
        canvas.drawLine(x, y - size, x, y + size + 1);
    }
}

// Whole, with its unit, so that a translation of the plot's titles can place the unit.
std::string axisTitle(bool heights, bool inch) {
    if (heights) {
        return inch ? "height (in)" : "height (mm)";
    }
    return inch ? "station (in)" : "station (mm)";
}

void drawAxes(Canvas& canvas, const Scale& scale, bool inch) {
    canvas.setPen({kAxisColour});
    canvas.setTextColour(kAxisColour);
    canvas.drawLine(scale.left, scale.top, scale.left, scale.bottom);
    canvas.drawLine(scale.left, scale.bottom, scale.right, scale.bottom);
    // Undoes the scale to get back the range that scaleOf chose, padding included.
    const double s1 = scale.s0 + (scale.right - scale.left) / scale.perMmX;
    const double z1 = scale.z0 + (scale.bottom - scale.top) / scale.perMmY;
    const double sStep = niceStep(s1 - scale.s0, inch);
    const int sDecimals = decimalsFor(sStep, inch);
    // Ticks lie on multiples of the step, not on the plot's edge: from station 130 with a step of
    // 200 the first is at 200. The small allowance keeps a last tick that repeated adding has
    // pushed just past the end.
    for (double s = std::ceil(scale.s0 / sStep) * sStep; s <= s1 + sStep * 1e-6; s += sStep) {
        const int x = scale.x(s);
        canvas.drawLine(x, scale.bottom, x, scale.bottom + 4);
        const std::string text = FormatLength(s, sDecimals, inch);
        canvas.drawText(x - canvas.textExtent(text).width / 2, scale.bottom + 6, text);
    }
    const double zStep = niceStep(z1 - scale.z0, inch);
    const int zDecimals = decimalsFor(zStep, inch);
    for (double z = std::ceil(scale.z0 / zStep) * zStep; z <= z1 + zStep * 1e-6; z += zStep) {
        const int y = scale.y(z);
        canvas.drawLine(scale.left - 4, y, scale.left, y);
        const std::string text = FormatLength(z, zDecimals, inch);
        const TextExtent extent = canvas.textExtent(text);
        canvas.drawText(scale.left - 6 - extent.width, y - extent.height / 2, text);
    }
    const std::string heights = axisTitle(true, inch);
    canvas.drawText(scale.left - kMarginLeft + 4, scale.top - kMarginTop + 4, heights);
    const std::string stations = axisTitle(false, inch);
    const TextExtent extent = canvas.textExtent(stations);
    canvas.drawText(scale.right - extent.width, scale.bottom + 6 + extent.height, stations);
}

} // namespace

namespace {

// The node of the layout that the open end `end` of the piece at `owner` joins at another
// height, if any.
ProfileStep stepAt(const TrackNode& end, const TrackNode* owner, const Layout& layout) {
    // Stays at number 0, which stands for no step, when the joined node lies at the end's own
    // height.
    ProfileStep step;
    WalkLayout(layout, [&](const TrackNode* node) {
        // Nodes of the end's own piece are no join, however near they lie. Without an owner, when
        // the walk never left its start, only the end itself is left out.
        bool ownPiece = node == &end || node == owner;
        for (int k = 0; owner && k < owner->ends(); ++k) {
            ownPiece = ownPiece || owner->next[k] == node;
        }
        // EndJoins compares place and heading in plan only, so the height has to be asked for
        // separately.
        if (!ownPiece && EndJoins(end, *node)) {
            if (HeightStep(node->z, end.z)) {
                step = {node->number, node->z};
            }
            return true;
        }
        return false;
    });
    return step;
}

} // namespace

Profile BuildProfile(const TrackNode* start, const std::map<int32_t, int>& choices,
                     const Layout* layout) {
    Profile profile;
    if (!start) {
        return profile;
    }
    // Indices into points, strictly rising and without duplicates, as each later push makes sure.
    // Starting with 0 gives the first stretch its beginning and keeps back() valid.
    std::vector<size_t> breaks{0};
    double station = start->station;
    const TrackNode* node = start;
    const TrackNode* owner = nullptr;
    while (true) {
        profile.points.push_back({node->number, station, node->z, node->fixedZ()});
        const size_t here = profile.points.size() - 1;
        if (here > 0 && node->fixedZ()) {
            breaks.push_back(here);
        }
        const int ends = node->ends();
        if (ends == 0) {
            break;
        }
        int end = 0;
        if (ends > 1) {
            const auto chosen = choices.find(node->number);
            // A choice outside the piece's ends falls back to end 0, and the fork records the end
            // really followed.
            if (chosen != choices.end() && chosen->second > 0 && chosen->second < ends) {
                end = chosen->second;
            }
            profile.forks.push_back({node->number, ends, end});
            // A branch starts a new stretch, unless a fixed height has already put a break at this
            // node.
            if (end != 0 && breaks.back() != here) {
                breaks.push_back(here);
            }
        }
        const TrackNode* follower = node->next[static_cast<size_t>(end)];
        if (!follower) {
            break;
        }
        // The length belongs to the piece that starts at this node, so it is added before the walk
        // moves on.
        station += StationLength(*node);
        // Trails one node behind, so that after the loop it is the node whose piece ends at the
        // last point.
        owner = node;
        node = follower;
    }
    if (layout && node->isOpenEnd()) {
        profile.step = stepAt(*node, owner, *layout);
    }
    // Closes the last stretch. With a single point the only break is already the last, and no
    // stretch arises.
    if (breaks.back() != profile.points.size() - 1) {
        breaks.push_back(profile.points.size() - 1);
    }
    double steepest = 0.0;
    for (size_t i = 1; i < breaks.size(); ++i) {
        const ProfilePoint& a = profile.points[breaks[i - 1]];
        const ProfilePoint& b = profile.points[breaks[i]];
        const double run = b.station - a.station;
        // A rise of 15 mm over 600 mm gives 2.5. Points practically on one station count as level
        // instead of dividing by almost nothing.
        const double grade = run > 0.001 ? 100.0 * (b.z - a.z) / run : 0.0;
        profile.stretches.push_back({breaks[i - 1], breaks[i], grade});
        // Strictly greater, so the first of equally steep stretches wins and a level profile keeps
        // -1.
        if (std::fabs(grade) > steepest) {
            steepest = std::fabs(grade);
            profile.steepest = static_cast<int>(profile.stretches.size() - 1);
        }
    }
    return profile;
}

void DrawProfile(Canvas& canvas, const Profile& profile, const ProfileFrame& frame, bool inch,
                 int32_t currentNode) {
    // Pen and text colour are put back at the end, so the caller's settings survive the drawing.
    const Pen previousPen = canvas.pen();
    const Colour previousColour = canvas.textColour();
    const Scale scale = scaleOf(profile, frame);
    drawAxes(canvas, scale, inch);
    for (size_t k = 0; k < profile.stretches.size(); ++k) {
        const ProfileStretch& stretch = profile.stretches[k];
        const bool steepest = static_cast<int>(k) == profile.steepest;
        canvas.setPen({steepest ? kSteepColour : kLineColour, steepest ? 4 : 2});
        // The line passes through each point between the breaks, though the grade comes from the
        // two breaks alone.
        for (size_t i = stretch.from; i < stretch.to; ++i) {
            const ProfilePoint& a = profile.points[i];
            const ProfilePoint& b = profile.points[i + 1];
            canvas.drawLine(scale.x(a.station), scale.y(a.z), scale.x(b.station), scale.y(b.z));
        }
        const ProfilePoint& a = profile.points[stretch.from];
        const ProfilePoint& b = profile.points[stretch.to];
        // The same limit as in BuildProfile: a shorter stretch has only a stand-by grade of 0, not
        // worth a label.
        if (b.station - a.station > 0.001) {
            const std::string label = std::string(FormatNumber(stretch.grade, 1)) + " %";
            const TextExtent extent = canvas.textExtent(label);
            // Beside the line on its upper side: left of a rising line, right of a falling one.
            const int middle = (scale.x(a.station) + scale.x(b.station)) / 2;
            const int x = b.z > a.z   ? middle - extent.width - 6
                          : b.z < a.z ? middle + 6
                                      : middle - extent.width / 2;
            const int y = (scale.y(a.z) + scale.y(b.z)) / 2 - extent.height - 6;
            canvas.setTextColour(steepest ? kSteepColour : kAxisColour);
            canvas.drawText(x, y, label);
        }
    }
    // BuildProfile sets a step only after it has added points, so back() has one to return.
    if (profile.step.number != 0) {
        const ProfilePoint& end = profile.points.back();
        const int x = scale.x(end.station);
        canvas.setPen({kSteepColour, 4});
        canvas.drawLine(x, scale.y(end.z), x, scale.y(profile.step.z));
        const std::string label = FormatText(
            inch ? "step %s in to node %d" : "step %s mm to node %d",
            FormatLength(std::fabs(end.z - profile.step.z), 1, inch), profile.step.number);
        const TextExtent extent = canvas.textExtent(label);
        canvas.setTextColour(kSteepColour);
        // Left of the step's line, since on its right only the narrow margin remains.
        canvas.drawText(x - extent.width - 6,
                        (scale.y(end.z) + scale.y(profile.step.z) - extent.height) / 2, label);
    }
    canvas.setPen({kAxisColour});
    const ProfilePoint* current = nullptr;
    // Marks come after the lines to lie on top of them, and the current node's waits until last so
    // that no neighbour covers it.
    for (const ProfilePoint& p : profile.points) {
        if (p.number == currentNode) {
            current = &p;
        }
        drawMark(canvas, scale.x(p.station), scale.y(p.z), p.fixed, kMark);
    }
    if (current) {
        canvas.setPen({kCurrentColour, 2});
        // A box whether or not the height is fixed, and larger, so that the node's own mark still
        // shows inside.
        drawMark(canvas, scale.x(current->station), scale.y(current->z), true, kMark + 3);
    }
    canvas.setPen(previousPen);
    canvas.setTextColour(previousColour);
}

ProfilePixel ProfilePixelAt(const Profile& profile, const ProfileFrame& frame, double station,
                            double z) {
    // Nothing is clamped: a station or height outside the profile's range gives a pixel outside
    // the plot area.
    const Scale scale = scaleOf(profile, frame);
    return {scale.x(station), scale.y(z)};
}

int32_t ProfileNodeAt(const Profile& profile, const ProfileFrame& frame, int px, int py) {
    const Scale scale = scaleOf(profile, frame);
    int32_t best = 0;
    // Squared, and at first the limit itself: a mark exactly 8 pixels away gives 64 and still
    // counts while nothing is found, one 6 across and 6 down gives 72 and does not.
    long bestDistance = static_cast<long>(kHitRadius) * kHitRadius;
    for (const ProfilePoint& p : profile.points) {
        const long dx = scale.x(p.station) - px;
        const long dy = scale.y(p.z) - py;
        if (dx * dx + dy * dy <= bestDistance) {
            // The first of nodes drawn on one spot wins, as in the view.
            if (best == 0 || dx * dx + dy * dy < bestDistance) {
                best = p.number;
                bestDistance = dx * dx + dy * dy;
            }
        }
    }
    return best;
}
