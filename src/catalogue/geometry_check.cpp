// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/geometry_check.h"

#include "library/track_type.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();

} // namespace

GeometryMiss CheckGeometry(LibraryKeyword keyword, const std::array<double, 4>& numbers,
                           const XtpPiece& piece, int entry) {
    const DerivedLine line = DeriveTrackTypes(keyword, "", numbers);
    if (line.problem != LineProblem::None || line.rows.empty()) {
        return {kFar, kFar};
    }
    const TrackType& row = line.rows[0];
    std::vector<RelativeEnd> wanted;
    const auto entryEnd = static_cast<size_t>(entry);
    for (size_t i = 0; i < piece.ends.size(); ++i) {
        // A turntable's ends go all round, one of them on the entry itself.
        if (i != entryEnd || FarEndsGoAllRound(row)) {
            wanted.push_back(SeenFrom(piece.ends[entryEnd], piece.ends[i]));
        }
    }
    const std::vector<TrackEnd> made = FarEnds(row);
    if (made.size() != wanted.size()) {
        return {kFar, kFar};
    }
    GeometryMiss miss;
    std::vector<bool> taken(wanted.size(), false);
    for (const TrackEnd& end : made) {
        size_t nearest = wanted.size();
        double distance = kFar;
        for (size_t i = 0; i < wanted.size(); ++i) {
            const double d = std::hypot(end.dx - wanted[i].dx, end.dy - wanted[i].dy);
            if (!taken[i] && d < distance) {
                nearest = i;
                distance = d;
            }
        }
        if (nearest == wanted.size()) {
            return {kFar, kFar};
        }
        taken[nearest] = true;
        const double turn = std::fabs(WrapAngle(end.dangle - wanted[nearest].dangle));
        miss.mm = std::max(miss.mm, distance);
        miss.degrees = std::max(miss.degrees, turn * 180.0 / std::numbers::pi);
    }
    return miss;
}
