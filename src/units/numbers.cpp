// SPDX-License-Identifier: GPL-3.0-or-later

#include "units/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Room for every finite double written out in full (309 integer digits), sign, point and six
// decimals: huge values get their whole, correct text instead of a cut one.
constexpr int kBufferSize = 320;
constexpr int kRingSize = 8;

} // namespace

std::string_view FormatNumberText(double x, int decimals) {
    static std::array<std::array<char, kBufferSize>, kRingSize> ring;
    static int index = 0;
    index = (index + 1) % kRingSize;
    char* out = ring[index].data();
    auto printed = [out](int length) {
        return std::string_view(out, static_cast<size_t>(std::clamp(length, 0, kBufferSize - 1)));
    };

    const unsigned places =
        static_cast<unsigned>(decimals) > 6 ? 6 : static_cast<unsigned>(decimals);
    if (!std::isfinite(x)) {
        return printed(std::snprintf(out, kBufferSize, "%s",
                                     std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf")));
    }
    double scale = 1.0;
    for (unsigned i = 0; i < places; ++i) {
        scale *= 10.0;
    }
    const char* sign = "";
    if (x < 0) {
        sign = "-";
        x = -x;
    }
    // The integer part is an exact whole number of any size; only the fraction is scaled.
    double ip = std::trunc(x);
    double frac = (x - ip) * scale + 0.5;
    if (frac >= scale) {
        ip += 1.0;
        frac -= scale;
    }
    const unsigned long fraction = static_cast<unsigned long>(frac);
    // printf's float conversion is slow; whole numbers that fit 64 bits are written as integers,
    // which gives the same digits. Files and lists write tens of thousands of these.
    if (ip < 1e18) {
        char* end = out;
        if (*sign) {
            *end++ = '-';
        }
        end = std::to_chars(end, out + kBufferSize, static_cast<unsigned long long>(ip)).ptr;
        if (places > 0) {
            *end++ = '.';
            char digits[16];
            const char* last = std::to_chars(digits, digits + sizeof digits, fraction).ptr;
            const auto count = static_cast<unsigned>(last - digits);
            for (unsigned i = count; i < places; ++i) {
                *end++ = '0';
            }
            end = std::copy(static_cast<const char*>(digits), last, end);
        }
        *end = '\0';
        return std::string_view(out, static_cast<size_t>(end - out));
    }
    if (places == 0) {
        return printed(std::snprintf(out, kBufferSize, "%s%.0f", sign, ip));
    }
    return printed(std::snprintf(out, kBufferSize, "%s%.0f.%0*lu", sign, ip,
                                 static_cast<int>(places), fraction));
}

const char* FormatNumber(double x, int decimals) {
    return FormatNumberText(x, decimals).data();
}

std::string_view FormatLengthText(double mm, int decimals, bool inchUnits) {
    return FormatNumberText(inchUnits ? mm * kMmToInch : mm, decimals);
}

std::string FormatLengthWithUnit(double mm, int decimals, bool inchUnits) {
    return std::string(FormatLengthText(mm, decimals, inchUnits)) + (inchUnits ? " in" : " mm");
}

const char* FormatLength(double mm, int decimals, bool inchUnits) {
    return FormatLengthText(mm, decimals, inchUnits).data();
}

double NormalizeAngle(double a) {
    if (!std::isfinite(a)) {
        return 0.0;
    }
    // One subtraction per turn, as the headings of a layout are at most a few turns off; the
    // remainder brings huge values into that range first.
    if (a >= 64 * kTwoPi || a < -64 * kTwoPi) {
        a = std::fmod(a, kTwoPi);
    }
    while (a >= kTwoPi) {
        a -= kTwoPi;
    }
    while (a < 0) {
        a += kTwoPi;
    }
    // A tiny negative angle plus one turn rounds to a whole turn, which lies outside the range.
    return a < kTwoPi ? a : 0.0;
}

double RadToDeg(double a) {
    return a * 0.15915494307111402 * 360;
}

double DegToRad(double d) {
    return d * 0.002777777777777778 * 6.283185308;
}
