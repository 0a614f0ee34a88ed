// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

// Calls visit(lower, higher) for the pairs of one member of `a` and one of `b`, or of two
// members of `a` where `same`, lower and higher by their `number`, in the order of (lower,
// higher), for as long as visit returns true. Both lists are sorted by number, which no two
// members share.
template <typename Member, typename Visit>
void VisitPairsInOrder(std::span<const Member> a, std::span<const Member> b, bool same,
                       Visit&& visit) {
    const auto byNumber = [](const Member& m, const Member& n) { return m.number < n.number; };
    if (same) {
        for (size_t i = 0; i < a.size(); ++i) {
            for (size_t j = i + 1; j < a.size(); ++j) {
                if (!visit(a[i], a[j])) {
                    return;
                }
            }
        }
        return;
    }
    // The lower member runs through both lists in turn; its partners are the other list's
    // members above it.
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() || j < b.size()) {
        const bool fromA = j == b.size() || (i < a.size() && a[i].number < b[j].number);
        const Member& lower = fromA ? a[i++] : b[j++];
        const std::span<const Member> other = fromA ? b : a;
        for (auto higher = std::upper_bound(other.begin(), other.end(), lower, byNumber);
             higher != other.end(); ++higher) {
            if (!visit(lower, *higher)) {
                return;
            }
        }
    }
}
