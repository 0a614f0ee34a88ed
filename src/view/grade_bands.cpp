// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/grade_bands.h"

#include <cmath>

// Sorts a grade in percent into one of five steepness bands and gives each band its legend text.
int GradeBand(double percent) {
    const double steepness = std::fabs(percent);
    // Written as a negation so that NaN also lands in band 0 and never reaches the cast.
    if (!(steepness >= 1.0)) {
        return 0;
    }
    // Cutting off the decimals gives the band: -2.7 has steepness 2.7 and falls in band 2.
    return steepness >= 4.0 ? 4 : static_cast<int>(steepness);
}

const char* GradeBandText(int band) {
    // The literals are split after the dash's UTF-8 bytes because a following digit would be read
    // as part of the hex escape. The band is used directly as index and must be 0..4.
    static constexpr const char* kTexts[kGradeBandCount] = {"below 1 %",
                                                            "1\xE2\x80\x93"
                                                            "2 %",
                                                            "2\xE2\x80\x93"
                                                            "3 %",
                                                            "3\xE2\x80\x93"
                                                            "4 %",
                                                            "4 % and more"};
    return kTexts[band];
}
