// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the catalogue package puts its files, when it is installed.
inline constexpr const char* kCatalogueFolder = "/usr/share/xtrkcad/params";
inline constexpr const char* kCatalogueScaleFile = "/usr/share/xtrkcad/xtrkcad.xtq";

struct CatalogueScale {
    std::string name;
    double ratio = 0.0;
    double gaugeMm = 0.0;
};

// The SCALE lines of the package's scale file; the first line of a name counts.
std::vector<CatalogueScale> ReadCatalogueScales(std::string_view bytes);
// The common scales, for when the scale file is not there.
std::vector<CatalogueScale> BuiltinCatalogueScales();
// The package's scale file where it can be read, else the built-in table.
std::vector<CatalogueScale> InstalledCatalogueScales();

std::optional<CatalogueScale> FindCatalogueScale(const std::vector<CatalogueScale>& scales,
                                                 std::string_view name);
