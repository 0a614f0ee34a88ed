// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a piece laid at a node inside the layout is inserted there or changes the piece.
struct EditMode {
    bool InsertMode = false;
};
