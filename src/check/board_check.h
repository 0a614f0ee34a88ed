// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "check/piece_outline.h"
#include "check/worst_findings.h"
#include "view/baseboard.h"

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

struct TrackNode;

// What a piece runs past, or comes too near to.
enum class BoardLimit : uint8_t {
    Edge,    // the board's edge
    Opening, // the edge of an opening cut into the board
    Wall,    // a room wall
};

// A piece whose centre line leaves the board, or keeps less than the margin from its edge. The
// piece runs from node `from` to its far end `to` (0 for a piece without one) where it comes worst.
struct BoardPlace {
    int32_t from = 0;
    int32_t to = 0;
    BoardLimit limit = BoardLimit::Edge;
    // mm: how far the centre line reaches past the edge (0 into a wall), or how far it keeps
    // from it.
    double distance = 0.0;
};

// The furthest off first, and the nearest to the edge first.
struct OffBoardWorse {
    bool operator()(const BoardPlace& a, const BoardPlace& b) const {
        return std::make_tuple(-a.distance, a.from, a.to, a.limit) <
               std::make_tuple(-b.distance, b.from, b.to, b.limit);
    }
};
struct NearEdgeWorse {
    bool operator()(const BoardPlace& a, const BoardPlace& b) const {
        return std::tie(a.distance, a.from, a.to, a.limit) <
               std::tie(b.distance, b.from, b.to, b.limit);
    }
};
inline bool BoardListed(const BoardPlace& a, const BoardPlace& b) {
    return std::tie(a.from, a.to, a.limit, a.distance) <
           std::tie(b.from, b.to, b.limit, b.distance);
}

// The board the pieces should keep on, as the frame draws it, and the distance they should
// keep from its edge.
struct BoardLimits {
    Baseboard board;
    // mm; pieces that keep less than this from the board's edge or a room wall are listed. Half
    // the track's width finds the sleepers that hang over.
    double margin = 0.0;
};

using OffBoardFindings = WorstFindings<BoardPlace, OffBoardWorse>;
using NearEdgeFindings = WorstFindings<BoardPlace, NearEdgeWorse>;

// The centre lines of the pieces measured against the board, one piece at a time and from
// several threads at once. The board is the inside of its closed edges less the inside of its
// closed openings; a board without a closed edge has no outline to leave, though its room walls
// still count. A piece is off the board where it passes the edge, an opening's edge or a room
// wall, and near the edge where it keeps less than the margin from one of them. Each piece gives
// at most one finding for the board and one for the walls, where it comes worst.
class BoardCheck {
public:
    // The limits are kept by reference, and must outlive the check.
    explicit BoardCheck(const BoardLimits& limits);
    ~BoardCheck();
    BoardCheck(const BoardCheck&) = delete;
    BoardCheck& operator=(const BoardCheck&) = delete;

    // Whether there is any edge or wall for a piece to leave or run into.
    bool any() const;
    // The piece whose centre line is `parts` (the piece's outline).
    void measure(const TrackNode& piece, const std::vector<OutlinePart>& parts,
                 OffBoardFindings& off, NearEdgeFindings& near) const;

private:
    struct Shapes;
    std::unique_ptr<const Shapes> shapes_;
};
