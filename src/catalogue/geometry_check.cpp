// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/geometry_check.h"

#include "library/track_type.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Derives the track that a library line would make and measures how far its ends lie from those of
// the catalogue piece. Both sets of ends are seen from the entry; each derived end is paired with
// the nearest catalogue end still free, and the largest miss counts. Where the two cannot be
// compared, both misses are infinite, so within() is false.
constexpr double kFar = std::numeric_limits<double>::infinity();

// How far the far ends of one row, entered at the catalogue end `entry`, lie from the other
// ends of the piece, each far end matched with the nearest end not taken yet.
GeometryMiss rowMiss(const TrackType& row, const XtpPiece& piece, size_t entry) {
    std::vector<RelativeEnd> wanted;
    for (size_t i = 0; i < piece.ends.size(); ++i) {
        // A turntable's ends go all round, one of them on the entry itself.
        if (i != entry || FarEndsGoAllRound(row)) {
            wanted.push_back(SeenFrom(piece.ends[entry], piece.ends[i]));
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

} // namespace

GeometryMiss CheckGeometry(LibraryKeyword keyword, const LineNumbers& numbers,
                           const XtpPiece& piece, int entry) {
    const DerivedLine line = DeriveTrackTypes(keyword, "", numbers);
    if (line.problem != LineProblem::None || line.rows.empty() || piece.ends.empty()) {
        return {kFar, kFar};
    }
    GeometryMiss miss = rowMiss(line.rows[0], piece, static_cast<size_t>(entry));
    for (size_t variant = 1; variant < line.rows.size(); ++variant) {
        GeometryMiss best{kFar, kFar};
        for (size_t at = 0; at < piece.ends.size(); ++at) {
            const GeometryMiss m = rowMiss(line.rows[variant], piece, at);
            if (m.score() < best.score()) {
                best = m;
            }
        }
        miss.mm = std::max(miss.mm, best.mm);
        miss.degrees = std::max(miss.degrees, best.degrees);
    }
    return miss;
}
