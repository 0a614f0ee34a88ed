// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/export_options.h"
#include "export/export_plan.h"
#include "export/export_surface.h"

#include <cstddef>
#include <string>

struct FilesContext;
class Canvas;

// Pictures beyond these sizes in pixels are refused rather than half made.
inline constexpr int kMaxPictureSide = 32000;
inline constexpr double kMaxImagePixels = 100e6;
// Vector formats are drawn at this resolution, the track in tiles where the window coordinates
// do not reach across the page.
inline constexpr int kVectorDpi = 600;
// The largest page that PDF readers take (200 inches) and a drawing of 20 m for SVG.
inline constexpr double kMaxPdfPageMm = 5080.0;
inline constexpr double kMaxSvgPageMm = 20000.0;

// The title block's lines: the layout's file name, the library's file and scale, the scale
// of the plan and the date.
TitleBlock MakeTitleBlock(const FilesContext& state, double scale, const std::string& date);

// The box outline and the lines, in the canvas's own pixels at dpi.
void DrawTitleBlock(Canvas& canvas, const TitleBlock& title, const PixelBox& box, int dpi);

enum class ExportStatus { Done, NoPieces, TooLarge };

struct ExportResult {
    ExportStatus status = ExportStatus::Done;
    // For TooLarge: the size refused, as "18300 x 12100 pixels" or "1200 sheets".
    std::string size;
    // The piece names that found no place clear of the others.
    size_t labelsLeftOut = 0;
};

// Draws the chosen layers as the print does, with the view's colours, onto surface: one page,
// or the sheets of a poster. The view and the display switches are the screen's again
// afterwards. The format only decides the resolution: the PNG's dpi, or the finest that the
// window coordinates allow for a vector page.
ExportResult ExportLayout(FilesContext& state, const ExportOptions& options,
                          const std::string& date, ExportSurface& surface);

// For a poster: the sheets it makes, as "18 sheets, 10 left out, and an overview"; empty for
// one page, for a poster beyond the limit, which the export refuses, and when the chosen layers
// hold no track. The view is the screen's again afterwards.
std::string PosterSheetCount(FilesContext& state, const ExportOptions& options);

// "12 piece names left out where they would overlap"; empty when none was left out.
std::string LabelsLeftOutText(const ExportResult& result);

// The message for a result that is not Done, naming the file.
std::string ExportProblem(const ExportResult& result, const std::string& path);
