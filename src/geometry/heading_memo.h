// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Cosine and sine per heading, kept: the headings of a layout come back again and again (a line
// of straights keeps its heading, a layout lays few curve rows), so a walk or a drawing pass
// over the whole layout spares most of its trigonometry. The values are those computed afresh.
class HeadingMemo {
public:
    // Cosine and sine of `angle` into cosTheta and sinTheta.
    // Headings are told apart by their bits, as sin(-0.0) is -0.0.
    void turnTo(double angle) {
        uint64_t bits;
        std::memcpy(&bits, &angle, sizeof bits);
        // Along a line of straights every node asks for the heading just asked for.
        if (bits == lastBits_) {
            return;
        }
        lastBits_ = bits;
        // Fibonacci hashing: the top bits of the product depend on every bit of the heading.
        Heading& memo = headings_[(bits * 0x9E3779B97F4A7C15u) >> (64 - kHeadingBits)];
        if (memo.bits != bits) {
            memo = {bits, std::cos(angle), std::sin(angle)};
        }
        cosTheta = memo.cosAngle;
        sinTheta = memo.sinAngle;
    }

    // Those of heading +0.0, whose bits are all zero.
    double cosTheta = 1.0;
    double sinTheta = 0.0;

private:
    // An empty entry is that of heading +0.0, which is true wherever it stands.
    struct Heading {
        uint64_t bits = 0;
        double cosAngle = 1.0;
        double sinAngle = 0.0;
    };
    // Room for several times the headings a large layout has, so that few share an entry.
    static constexpr int kHeadingBits = 8;
    std::array<Heading, size_t{1} << kHeadingBits> headings_{};
    uint64_t lastBits_ = 0;
};
