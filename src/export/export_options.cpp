// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/export_options.h"

#include "units/numbers.h"

#include <cctype>
#include <cmath>

// Finds an export format from a path's extension, ignoring case, and gives the extension and scale
// text used elsewhere in exporting.
std::optional<ExportFormat> FormatOfPath(const std::string& path) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder: "plans.v2/layout" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return std::nullopt;
    }
    std::string extension = path.substr(dot + 1);
    for (char& c : extension) {
        // tolower is undefined for negative values, which a plain char may hold, hence the cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const ExportFormat format : {ExportFormat::Pdf, ExportFormat::Svg, ExportFormat::Png,
                                      ExportFormat::Csv, ExportFormat::Glb, ExportFormat::Stl}) {
        if (extension == ExtensionOf(format)) {
            return format;
        }
    }
    return std::nullopt;
}

const char* ExtensionOf(ExportFormat format) {
    switch (format) {
    case ExportFormat::Pdf:
        return "pdf";
    case ExportFormat::Svg:
        return "svg";
    case ExportFormat::Png:
        return "png";
    case ExportFormat::Glb:
        return "glb";
    case ExportFormat::Stl:
        return "stl";
    case ExportFormat::Csv:
        break;
    }
    return "csv";
}

std::string ScaleText(double scale) {
    // Nearly whole scales lose their decimal: 86.97 becomes "87", while 87.5 stays "87.5".
    if (std::abs(scale - std::round(scale)) < 0.05) {
        return FormatNumber(std::round(scale), 0);
    }
    return FormatNumber(scale, 1);
}
