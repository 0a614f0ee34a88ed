// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kinds/kind_behaviour.h"

// The short spellings of the kinds' stroke tables.
namespace stroke_rules {

constexpr Stroke arc0(At from, At to) {
    return {true, from, to, 0};
}
constexpr Stroke arc1(At from, At to) {
    return {true, from, to, 1};
}
constexpr Stroke line(At from, At to) {
    return {false, from, to, 0};
}

using enum At;

} // namespace stroke_rules
