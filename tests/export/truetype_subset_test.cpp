// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/truetype_subset.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

std::string be16(unsigned v) {
    return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}

unsigned read16(const std::string& s, size_t at) {
    return (static_cast<unsigned char>(s[at]) << 8) | static_cast<unsigned char>(s[at + 1]);
}

unsigned read32(const std::string& s, size_t at) {
    return (read16(s, at) << 16) | read16(s, at + 2);
}

// A font of four glyphs in short offsets: 0 and 1 simple, 2 empty, 3 made of 1 twice.
class TrueTypeSubset : public ::testing::Test {
protected:
    TrueTypeSubset() {
        tables["head"] = std::string(50, '\x01') + be16(0) + be16(0);
        tables["maxp"] = std::string(4, '\0') + be16(4);
        tables["hhea"] = std::string(34, '\0') + be16(4);
        tables["hmtx"] = std::string(16, '\x07');
        const std::string simple = be16(1) + std::string(10, '\x05');
        const std::string composite = be16(0xFFFF) + std::string(8, '\0') + be16(0x0020 | 0x0001) +
                                      be16(1) + std::string(4, '\x02') + be16(0x0008) + be16(1) +
                                      std::string(2, '\x03') + std::string(2, '\x04');
        tables["glyf"] = simple + simple + composite;
        const unsigned ends[] = {0, 12, 24, 24, 24 + static_cast<unsigned>(composite.size())};
        for (const unsigned end : ends) {
            tables["loca"] += be16(end / 2);
        }
    }

    // Each table of the font program by its tag.
    static std::map<std::string, std::string> tablesOf(const std::string& font) {
        std::map<std::string, std::string> found;
        const unsigned count = read16(font, 4);
        for (unsigned i = 0; i < count; ++i) {
            const size_t record = 12 + 16 * i;
            found[font.substr(record, 4)] =
                font.substr(read32(font, record + 8), read32(font, record + 12));
        }
        return found;
    }
    // The length of each glyph in the program's long offsets.
    static std::vector<unsigned> glyphLengths(const std::string& font) {
        const std::string loca = tablesOf(font).at("loca");
        std::vector<unsigned> lengths;
        for (size_t at = 0; at + 8 <= loca.size(); at += 4) {
            lengths.push_back(read32(loca, at + 4) - read32(loca, at));
        }
        return lengths;
    }
    std::string subset(const std::vector<uint16_t>& glyphs) {
        return SubsetTrueType([this](std::string_view tag) { return tables[std::string(tag)]; },
                              glyphs);
    }

    std::map<std::string, std::string> tables;
};

// The glyphs asked for stay whole, with the parts of a composite one and glyph 0; the others
// are empty, and every glyph keeps its number.
TEST_F(TrueTypeSubset, KeepsTheGlyphsAskedForWithTheirPartsUnderTheirNumbers) {
    EXPECT_EQ(glyphLengths(subset({3})), (std::vector<unsigned>{12, 12, 0, 28}));
    EXPECT_EQ(glyphLengths(subset({})), (std::vector<unsigned>{12, 0, 0, 0}));
    const std::map<std::string, std::string> kept = tablesOf(subset({3}));
    EXPECT_EQ(read16(kept.at("head"), 50), 1u);
    EXPECT_EQ(kept.at("maxp"), tables["maxp"]);
    // The metrics of glyph 2, left out, are zeros.
    EXPECT_EQ(kept.at("hmtx"),
              std::string(8, '\x07') + std::string(4, '\0') + std::string(4, '\x07'));
    EXPECT_EQ(kept.count("cvt "), 0u);
}

// A font without outlines, or whose offsets run past its glyphs or whose composite glyph runs
// past its end, gives no program.
TEST_F(TrueTypeSubset, AFontWhoseTablesDoNotHoldTogetherGivesNone) {
    std::map<std::string, std::string> whole = tables;
    tables.erase("glyf");
    EXPECT_EQ(subset({1}), "");
    tables = whole;
    tables["loca"].replace(8, 2, be16(200));
    EXPECT_EQ(subset({3}), "");
    tables = whole;
    tables["glyf"].resize(tables["glyf"].size() - 8);
    tables["loca"].replace(8, 2, be16(static_cast<unsigned>(tables["glyf"].size()) / 2));
    EXPECT_EQ(subset({3}), "");
    tables = whole;
    EXPECT_NE(subset({3}), "");
}

} // namespace
