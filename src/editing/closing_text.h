// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/node_info.h"

#include <cstddef>
#include <cstdint>

struct EditingContext;
struct TrackNode;

// What the status line says once an edit has brought the open end CurNode onto a node facing
// it within the tolerance: "closes on node 12 by 0.15 mm and 0.02°"; no node otherwise.
// `laid` are the nodes that the edit gave pieces at open ends, when that was all it did since
// `before` (ClosingIndex::revisionOf), so that the index only takes their new ends.
NodeClosing ClosingOf(EditingContext& state, uint64_t before, const TrackNode* const* laid,
                      size_t count);

// The status line of CurNode after align, with where the line that align moved closes.
void ShowClosingAfterAlign(EditingContext& state);
