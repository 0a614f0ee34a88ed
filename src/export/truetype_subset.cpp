// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/truetype_subset.h"

#include <utility>

namespace {

// Composite glyph flags.
constexpr uint16_t kArgsAreWords = 0x0001;
constexpr uint16_t kHasScale = 0x0008;
constexpr uint16_t kMoreComponents = 0x0020;
constexpr uint16_t kHasXYScale = 0x0040;
constexpr uint16_t kHasTwoByTwo = 0x0080;
// Places in the tables.
constexpr size_t kHeadSize = 54;
constexpr size_t kHeadChecksumAdjustment = 8;
constexpr size_t kHeadLocaFormat = 50;
constexpr size_t kMaxpGlyphCount = 4;
constexpr size_t kHheaLongMetrics = 34;
// The contour count and the four bounds of the glyph, 16 bits each.
constexpr size_t kGlyphHeader = 10;

// Big-endian, as all numbers in the font are. Reading past the end gives 0.
uint16_t read16(const std::string& s, size_t at) {
    if (at + 2 > s.size()) {
        return 0;
    }
    return static_cast<uint16_t>((static_cast<uint8_t>(s[at]) << 8) |
                                 static_cast<uint8_t>(s[at + 1]));
}

uint32_t read32(const std::string& s, size_t at) {
    return (static_cast<uint32_t>(read16(s, at)) << 16) | read16(s, at + 2);
}

void append16(std::string& s, uint32_t v) {
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
    s.push_back(static_cast<char>(v & 0xFF));
}

void append32(std::string& s, uint32_t v) {
    append16(s, v >> 16);
    append16(s, v & 0xFFFF);
}

// Overwrites in place, so both bytes must already exist.
void write16(std::string& s, size_t at, uint16_t v) {
    s[at] = static_cast<char>(v >> 8);
    s[at + 1] = static_cast<char>(v & 0xFF);
}

void pad(std::string& s) {
    while (s.size() % 4 != 0) {
        s.push_back('\0');
    }
}

// Works on a copy, so the padding does not reach the caller's table. The sum wraps at 32 bits, as
// the format defines it.
uint32_t checksum(std::string table) {
    pad(table);
    uint32_t sum = 0;
    for (size_t at = 0; at < table.size(); at += 4) {
        sum += read32(table, at);
    }
    return sum;
}

} // namespace

// Marks the glyphs to keep, rebuilds the tables that depend on them, then writes the table
// directory and the data behind it.
std::string SubsetTrueType(const FontTables& table, const std::vector<uint16_t>& glyphs) {
    std::string head = table("head");
    const std::string maxp = table("maxp");
    const std::string loca = table("loca");
    const std::string glyf = table("glyf");
    const std::string hhea = table("hhea");
    const std::string hmtx = table("hmtx");
    if (head.size() < kHeadSize || maxp.size() < kMaxpGlyphCount + 2 ||
        hhea.size() < kHheaLongMetrics + 2 || hmtx.empty() || glyf.empty()) {
        return {};
    }
    const size_t count = read16(maxp, kMaxpGlyphCount);
    const bool longOffsets = read16(head, kHeadLocaFormat) == 1;
    // There is one offset more than there are glyphs, so that the last one has an end too: 100
    // glyphs need 202 bytes of short offsets or 404 of long ones.
    if (count == 0 || loca.size() < (count + 1) * (longOffsets ? 4 : 2)) {
        return {};
    }
    const auto offset = [&](size_t g) -> size_t {
        // Short offsets are stored halved: 150 stands for byte 300.
        return longOffsets ? read32(loca, 4 * g) : 2 * size_t{read16(loca, 2 * g)};
    };

    std::vector<bool> keep(count, false);
    std::vector<uint16_t> todo = glyphs;
    todo.push_back(0);
    while (!todo.empty()) {
        const uint16_t g = todo.back();
        todo.pop_back();
        // Skipping glyphs already kept also ends the walk when composites refer to each other in a
        // circle.
        if (g >= count || keep[g]) {
            continue;
        }
        keep[g] = true;
        const size_t start = offset(g);
        const size_t end = offset(g + 1);
        // Checked for each kept glyph, so that the lengths taken here and in the copying below
        // cannot wrap or run past the table.
        if (start > end || end > glyf.size()) {
            return {};
        }
        // Only a negative contour count marks a composite. A glyph without an outline, such as a
        // space, has start equal to end.
        if (end - start < kGlyphHeader || static_cast<int16_t>(read16(glyf, start)) >= 0) {
            continue;
        }
        // A composite glyph is made of others, each with its flags, number, offset and scale.
        for (size_t at = start + kGlyphHeader;;) {
            if (at + 4 > end) {
                return {};
            }
            const uint16_t flags = read16(glyf, at);
            todo.push_back(read16(glyf, at + 2));
            // Flags and glyph number take 4 bytes, then come two arguments of a word or a byte
            // each. With words and separate x and y scales a component takes 4 + 4 + 4 = 12 bytes.
            at += 4 + ((flags & kArgsAreWords) != 0 ? 4 : 2);
            at += (flags & kHasScale) != 0      ? 2
                  : (flags & kHasXYScale) != 0  ? 4
                  : (flags & kHasTwoByTwo) != 0 ? 8
                                                : 0;
            if ((flags & kMoreComponents) == 0) {
                break;
            }
        }
    }

    std::string outlines;
    std::string places;
    for (size_t g = 0; g < count; ++g) {
        // The place is noted before the outline is added, so a glyph left out starts where the
        // next one does and is thereby empty. If glyphs 0 and 2 are kept and glyph 0 takes 30
        // bytes, padded to 32, the places begin 0, 32, 32.
        append32(places, static_cast<uint32_t>(outlines.size()));
        if (keep[g]) {
            outlines.append(glyf, offset(g), offset(g + 1) - offset(g));
            pad(outlines);
        }
    }
    append32(places, static_cast<uint32_t>(outlines.size()));
    // The metrics of the glyphs left out are zeros, which deflate to almost nothing.
    std::string metrics = hmtx;
    const size_t longMetrics = read16(hhea, kHheaLongMetrics);
    for (size_t g = 0; g < count; ++g) {
        // The first longMetrics glyphs have an advance and a bearing, the rest a bearing only.
        // With 3 long ones, glyph 5 is at 12 + 2 * 2 = 16.
        const size_t at = g < longMetrics ? 4 * g : 4 * longMetrics + 2 * (g - longMetrics);
        const size_t size = g < longMetrics ? 4 : 2;
        if (!keep[g] && at + size <= metrics.size()) {
            metrics.replace(at, size, size, '\0');
        }
    }
    // The new places are 32-bit whatever the font used before, so head has to say so.
    write16(head, kHeadLocaFormat, 1);
    // The checksum of head is defined with this field at zero.
    head.replace(kHeadChecksumAdjustment, 4, 4, '\0');

    // In the order of their tags, as readers search them.
    std::vector<std::pair<const char*, std::string>> tables;
    for (const char* tag : {"cvt ", "fpgm"}) {
        tables.emplace_back(tag, table(tag));
    }
    tables.emplace_back("glyf", std::move(outlines));
    tables.emplace_back("head", std::move(head));
    tables.emplace_back("hhea", hhea);
    tables.emplace_back("hmtx", std::move(metrics));
    tables.emplace_back("loca", std::move(places));
    tables.emplace_back("maxp", maxp);
    tables.emplace_back("prep", table("prep"));
    // Tables that the font lacks must go before the counting, as the directory's size and all
    // offsets depend on their number.
    std::erase_if(tables, [](const auto& t) { return t.second.empty(); });

    const auto n = static_cast<uint32_t>(tables.size());
    // The header's binary search fields come from the largest power of two not above n: 9 tables
    // give 128, 3 and 16.
    uint32_t power = 1;
    uint32_t log = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++log;
    }
    std::string font;
    append32(font, 0x00010000);
    append16(font, n);
    append16(font, power * 16);
    append16(font, log);
    append16(font, n * 16 - power * 16);
    // The data starts behind the 12-byte header and 16 bytes for each table, at 156 for 9 tables.
    auto at = static_cast<uint32_t>(12 + 16 * n);
    for (const auto& [tag, data] : tables) {
        font.append(tag, 4);
        append32(font, checksum(data));
        append32(font, at);
        append32(font, static_cast<uint32_t>(data.size()));
        // The directory holds the unpadded length, while the offset advances by the padded one, 56
        // for 54 bytes. This must match the padding and order of the loop below.
        at += static_cast<uint32_t>((data.size() + 3) / 4 * 4);
    }
    for (auto& [tag, data] : tables) {
        pad(data);
        font += data;
    }
    return font;
}
