// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/flex_path.h"

#include "model/track_node.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Eight-point Gauss-Legendre nodes and weights on [-1, 1].
constexpr std::array<double, 4> kNodes{0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                       0.9602898564975363};
constexpr std::array<double, 4> kWeights{0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                         0.1012285362903763};

// A panel that turns by at most this much leaves an error of the eight-point rule below 1e-17
// of its length: (0.5)^16 / 16!.
constexpr double kPanelTurn = 0.5;
constexpr int kMostPanels = 1 << 16;

// The heading turns at most by the larger curvature of the two ends times the length.
int panelsFor(const FlexBend& bend, double from, double to) {
    const double k = std::max(std::fabs(bend.curvatureAt(from)), std::fabs(bend.curvatureAt(to)));
    const double turn = k * std::fabs(to - from);
    return std::clamp(static_cast<int>(std::ceil(turn / kPanelTurn)), 1, kMostPanels);
}

// The integrals of cos and sin of the heading from `from` to `to`: the Fresnel integrals of the
// clothoid, shifted to its start.
FlexOffset integrate(const FlexBend& bend, double from, double to) {
    const int panels = panelsFor(bend, from, to);
    const double h = (to - from) / panels;
    double x = 0.0;
    double y = 0.0;
    for (int i = 0; i < panels; ++i) {
        const double mid = from + (i + 0.5) * h;
        for (size_t k = 0; k < kNodes.size(); ++k) {
            const double d = 0.5 * h * kNodes[k];
            const double a = bend.turnAt(mid - d);
            const double b = bend.turnAt(mid + d);
            x += kWeights[k] * (std::cos(a) + std::cos(b));
            y += kWeights[k] * (std::sin(a) + std::sin(b));
        }
    }
    return {0.5 * h * x, 0.5 * h * y, bend.turnAt(to) - bend.turnAt(from)};
}

// The chord of an arc of curvature k from heading a through the length s.
FlexOffset arcStep(double k, double a, double s) {
    const double turn = k * s;
    if (k == 0.0) {
        return {s * std::cos(a), s * std::sin(a), 0.0};
    }
    // 2 sin(t/2) / k is the chord; it leaves at half the turn. Free of cancellation for the
    // smallest turns.
    const double chord = 2.0 * std::sin(0.5 * turn) / k;
    const double mid = a + 0.5 * turn;
    return {chord * std::cos(mid), chord * std::sin(mid), turn};
}

} // namespace

double FlexBend::curvatureAt(double s) const {
    if (length <= 0.0) {
        return startCurvature;
    }
    return startCurvature + (endCurvature - startCurvature) * (s / length);
}

double FlexBend::turnAt(double s) const {
    if (length <= 0.0) {
        return startCurvature * s;
    }
    return startCurvature * s + (endCurvature - startCurvature) * s * s / (2.0 * length);
}

double CurvatureOf(double radius) {
    return radius == 0.0 ? 0.0 : 1.0 / radius;
}

FlexBend FlexBendOf(const TrackNode& node, double length) {
    return {length, CurvatureOf(node.flexStartRadius), CurvatureOf(node.flexRadius)};
}

bool FlexIsBent(const TrackNode& node) {
    return node.flexRadius != 0.0 || node.flexStartRadius != 0.0;
}

FlexOffset FlexOffsetAt(const FlexBend& bend, double s) {
    return FlexStep(bend, 0.0, s);
}

FlexOffset FlexStep(const FlexBend& bend, double from, double to) {
    if (bend.arc()) {
        return arcStep(bend.startCurvature, bend.startCurvature * from, to - from);
    }
    return integrate(bend, from, to);
}

int FlexChords(const FlexBend& bend, double tolerance) {
    const double k = std::max(std::fabs(bend.startCurvature), std::fabs(bend.endCurvature));
    if (k == 0.0 || bend.length <= 0.0) {
        return 1;
    }
    // A chord of length c strays c^2 k / 8 from its arc.
    const double chord = std::sqrt(8.0 * std::max(tolerance, 1e-6) / k);
    return std::clamp(static_cast<int>(std::ceil(bend.length / chord)), 1, 4096);
}
