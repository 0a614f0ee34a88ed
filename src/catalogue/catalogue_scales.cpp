// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_scales.h"

#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/catalogue_units.h"

#include <charconv>
#include <cmath>
#include <strings.h>

namespace {

// Supplies the scales by which a catalogue's scale name is turned into a ratio and a gauge in mm.
// The installed scale file is tried first, and the built-in table steps in when that file cannot
// be read or yields no scale. A malformed line is skipped rather than failing the whole file: a
// number counts only if its entire field is a finite value above zero.
std::optional<double> number(std::string_view field) {
    field = TrimBlanks(field);
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value) ||
        value <= 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::vector<CatalogueScale> ReadCatalogueScales(std::string_view bytes) {
    std::vector<CatalogueScale> scales;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find('\n', start);
        // The last line may lack its line end; it then runs to the end of the bytes.
        end = end == std::string_view::npos ? bytes.size() : end;
        std::string_view line = TrimBlanks(bytes.substr(start, end - start));
        // Moved on before any of the checks below, so that a skipped line cannot be read again.
        start = end + 1;
        constexpr std::string_view kWord = "SCALE ";
        if (line.substr(0, kWord.size()) != kWord) {
            continue;
        }
        line.remove_prefix(kWord.size());
        const size_t first = line.find(',');
        const size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
        if (second == std::string_view::npos) {
            continue;
        }
        // "SCALE HO,87.1,0.6496" gives the name HO, the ratio 87.1 and a gauge of 16.49984 mm,
        // rounded to 16.5. All that follows the second comma is the gauge, so a line with a
        // further field is skipped.
        const std::string name(TrimBlanks(line.substr(0, first)));
        const std::optional<double> ratio = number(line.substr(first + 1, second - first - 1));
        const std::optional<double> gauge = number(line.substr(second + 1));
        // The lookup ignores case, so a later "ho" does not replace an earlier "HO".
        if (name.empty() || !ratio || !gauge || FindCatalogueScale(scales, name)) {
            continue;
        }
        // The file gives gauges in inches to four places; a tenth of a mm is what they mean.
        const double mm = std::round(CatalogueLengthToMm(*gauge) * 10) / 10;
        scales.push_back({name, *ratio, mm});
    }
    return scales;
}

std::vector<CatalogueScale> BuiltinCatalogueScales() {
    return {{"N", 160.0, 9.0}, {"HO", 87.1, 16.5}, {"TT", 120.0, 12.0},
            {"Z", 220.0, 6.5}, {"O", 48.0, 32.0},  {"G", 22.5, 45.0}};
}

std::vector<CatalogueScale> InstalledCatalogueScales() {
    const CatalogueFile file = ReadCatalogueFile(kCatalogueScaleFile);
    if (file.error.empty()) {
        std::vector<CatalogueScale> scales = ReadCatalogueScales(file.bytes);
        if (!scales.empty()) {
            return scales;
        }
    }
    return BuiltinCatalogueScales();
}

std::optional<CatalogueScale> FindCatalogueScale(const std::vector<CatalogueScale>& scales,
                                                 std::string_view name) {
    for (const CatalogueScale& scale : scales) {
        // The lengths are compared first because strncasecmp looks only at the given number of
        // bytes: without this, "H" would match "HO".
        if (scale.name.size() == name.size() &&
            strncasecmp(scale.name.data(), name.data(), name.size()) == 0) {
            return scale;
        }
    }
    return std::nullopt;
}
