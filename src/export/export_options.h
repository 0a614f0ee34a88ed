// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/layout.h"

#include <array>
#include <optional>
#include <string>

enum class ExportFormat { Pdf, Svg, Png, Csv, Glb, Stl };

// Paper for a poster that is printed at home and glued together; None is one page.
enum class PosterPaper { None, A4, A3 };

// What to export and how, as the options dialog or the command line chose it.
struct ExportOptions {
    ExportFormat format = ExportFormat::Pdf;
    // The factor X of the scale 1:X; 0 fits the plan to one A4 page (PDF only).
    double scale = 10.0;
    std::array<bool, kLayerCount> layers{};
    bool grid = false;
    bool frame = false;
    // PNG only.
    int dpi = 150;
    PosterPaper sheets = PosterPaper::None;
    // Both rails and the sleepers in place of the centre line.
    bool rails = false;
    // Each piece's name beside it, where it meets no other name.
    bool labels = false;
};

inline constexpr int kMinExportDpi = 10;
inline constexpr int kMaxExportDpi = 2400;

// The format a file name asks for by its extension, in any letter case.
std::optional<ExportFormat> FormatOfPath(const std::string& path);
const char* ExtensionOf(ExportFormat format);

// "10" for 1:10, "12.5" for a scale that is no whole number.
std::string ScaleText(double scale);
