// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

struct ModelContext;

// Walks the whole layout and describes every broken rule of the node graph, one per line:
// back-links, forward links, link room, open ends, reachability, known flags, unique numbers,
// rows of the loaded library and the node references. Empty when the layout is sound.
std::string CheckLayout(const ModelContext& state);
