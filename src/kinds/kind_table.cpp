// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"

// Turns a row's kind code into its behaviour, and a node into the strokes it is drawn with and the
// nodes they join. The position in the table is the code, so inserting or swapping an entry
// changes the kind that a code means.
const KindBehaviour* const kPieceKinds[kKindCodes]{
    &kOpenEndKind,   &kOpenEndKind,   &kStraightKind,    &kCurveKind,      &kTurnoutKind,
    &kTurnoutBKind,  &kTurnout3Kind,  &kCrossKind,       &kCrossOutKind,   &kTextKind,
    &kFlexKind,      &kTurntableKind, &kBufferKind,      &kTurnoutRKind,   &kWyeKind,
    &kTurnout3RKind, &kCrossingKind,  &kSlipKind,        &kDoubleSlipKind, &kCrossoverKind,
    &kScissorsKind,  &kDoubleKind,    &kDoubleCurveKind, &kSCurveKind,     &kSectorPlateKind,
};

std::span<const Stroke> PieceStrokes(const TrackNode& p) {
    if (!p.type) {
        return {};
    }
    const KindBehaviour& kind = KindOf(*p.type);
    for (const ShapeStrokes& rule : kind.shapeStrokes) {
        if (rule.shape == p.shape) {
            // The array has room for four strokes; count leaves out the unused ones.
            return {rule.strokes, rule.count};
        }
    }
    return kind.otherStrokes;
}

const TrackNode* StrokeNode(const TrackNode& p, At at) {
    if (at == At::P) {
        return &p;
    }
    // N0 is 1 in the enum and so reads next[0]; P is 0 and would wrap round here, hence its
    // earlier return.
    const auto i = static_cast<std::size_t>(at) - 1;
    return i < p.next.size() ? p.next[i] : nullptr;
}
