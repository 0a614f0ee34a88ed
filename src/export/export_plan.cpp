// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/export_plan.h"

#include "view/view_state.h"

#include <algorithm>
#include <cmath>

namespace {

// Works out, before anything is drawn, where a plan lands on paper: one page with a title strip
// below the picture, or a poster of overlapping sheets. World lengths are divided by the scale to
// give paper mm, and paper lengths are multiplied by it to get back to the world. A page either
// grows with its content at a fixed scale or has its scale fitted to A4. A poster is laid out for
// both ways of turning the paper, and the sheet counts decide between them.
constexpr double kMmPerPoint = 25.4 / 72.0;
// A character of the title font is at most this many ems wide on average.
constexpr double kAverageCharEms = 0.6;
constexpr double kTitlePaddingMm = 2.0;
constexpr double kLineSpacing = 1.3;
constexpr double kA4Short = 210.0;
// Also the short side of A3, which is why PaperWidthMm returns it for that paper.
constexpr double kA4Long = 297.0;
constexpr double kA3Long = 420.0;
// Around the picture and the title block of a page fitted to A4.
constexpr double kFitBorderMm = 10.0;

double worldWidth(const ExportExtent& e) {
    return e.xMax - e.xMin;
}
double worldHeight(const ExportExtent& e) {
    return e.yMax - e.yMin;
}

// Sheets along one direction: the first takes the whole area, each further one the area less
// the strip it shares.
int sheetCount(double length, double area) {
    // Without this case a length shorter than the shared strip would give a count of zero or less.
    if (length <= area) {
        return 1;
    }
    // Both lengths lose one overlap, so each sheet counts for its net advance. With a 10 mm
    // overlap, say, and an area of 200, a length of 390 gives 380 / 190 = 2 sheets. The small
    // subtraction keeps a rounding error in an exact fit from adding a sheet.
    const double count = std::ceil((length - kSheetOverlapMm) / (area - kSheetOverlapMm) - 1e-9);
    // Capped before the cast so that a huge length cannot overflow the int; one above the limit
    // still shows as too many sheets.
    return static_cast<int>(std::min(count, static_cast<double>(kMaxPosterSheets) + 1.0));
}

// The reverse of sheetCount: two areas of 200 mm sharing 10 mm cover 390 mm.
double coveredLength(int count, double area) {
    return area + (count - 1) * (area - kSheetOverlapMm);
}

PosterPlan posterOn(const ExportExtent& extent, double scale, double paperW, double paperH) {
    PosterPlan plan;
    plan.paperWidthMm = paperW;
    plan.paperHeightMm = paperH;
    plan.landscape = paperW > paperH;
    const double areaW = paperW - 2 * kSheetBorderMm;
    const double areaH = paperH - 2 * kSheetBorderMm;
    const double w = worldWidth(extent) / scale;
    const double h = worldHeight(extent) / scale;
    plan.columns = sheetCount(w, areaW);
    plan.rows = sheetCount(h, areaH);
    plan.plan.scale = scale;
    plan.plan.widthMm = coveredLength(plan.columns, areaW);
    plan.plan.heightMm = coveredLength(plan.rows, areaH);
    // Half of the spare paper goes on each side, turned into world mm. A picture 100 mm wide on a
    // 200 mm area at 1:10 starts 50 * 10 = 500 world mm left of the extent.
    plan.plan.worldLeft = extent.xMin - (plan.plan.widthMm - w) / 2 * scale;
    plan.plan.worldBottom = extent.yMin - (plan.plan.heightMm - h) / 2 * scale;
    plan.worldLeft = plan.plan.worldLeft;
    plan.worldBottom = plan.plan.worldBottom;
    plan.sheetW = areaW * scale;
    plan.sheetH = areaH * scale;
    plan.overlap = kSheetOverlapMm * scale;
    PrintEverySheet(plan);
    return plan;
}

} // namespace

ExportExtent ExtentOf(const ViewState& view) {
    return {view.XMin, view.YMin, view.XMax, view.YMax};
}

double TitleWidthMm(const TitleBlock& title) {
    size_t longest = 0;
    for (const std::string& line : title.lines) {
        longest = std::max(longest, line.size());
    }
    // The length is in bytes, so a character of several bytes counts more than once. A longest
    // line of 40 gives 40 * 0.6 * 7 points, about 59.3 mm, plus 4 mm of padding.
    return longest * kAverageCharEms * kTitlePoints * kMmPerPoint + 2 * kTitlePaddingMm;
}

double TitleHeightMm(const TitleBlock& title) {
    return title.lines.size() * kLineSpacing * kTitlePoints * kMmPerPoint + 2 * kTitlePaddingMm;
}

PagePlan PlanPage(const ExportExtent& extent, double scale, const TitleBlock& title) {
    PagePlan page;
    const double titleW = TitleWidthMm(title);
    const double titleH = TitleHeightMm(title);
    const double worldW = worldWidth(extent) + 2 * kExportMarginMm;
    const double worldH = worldHeight(extent) + 2 * kExportMarginMm;
    if (scale > 0.0) {
        page.plan.scale = scale;
        page.picture = {0.0, 0.0, worldW / scale, worldH / scale};
        // A title wider than the picture widens the page; the picture stays at the left and the
        // title at the right edge.
        page.widthMm = std::max(page.picture.width, titleW);
        page.heightMm = page.picture.height + titleH;
        page.title = {page.widthMm - titleW, page.picture.height, titleW, titleH};
    } else {
        // The title block takes a strip under the picture on either way round.
        auto fitScale = [&](double pageW, double pageH) {
            const double areaW = pageW - 2 * kFitBorderMm;
            const double areaH = pageH - 2 * kFitBorderMm - titleH;
            // The tighter direction sets the scale. With margins, 2000 x 1000 world mm over a 14
            // mm title needs 2000 / 190 = 10.5 upright but 2000 / 277 = 7.2 across, so the page
            // lies across.
            return std::max(worldW / areaW, worldH / areaH);
        };
        const double upright = fitScale(kA4Short, kA4Long);
        const double across = fitScale(kA4Long, kA4Short);
        const bool landscape = across < upright;
        page.widthMm = landscape ? kA4Long : kA4Short;
        page.heightMm = landscape ? kA4Short : kA4Long;
        page.plan.scale = landscape ? across : upright;
        const double w = worldW / page.plan.scale;
        const double h = worldH / page.plan.scale;
        const double areaW = page.widthMm - 2 * kFitBorderMm;
        const double areaH = page.heightMm - 2 * kFitBorderMm - titleH;
        page.picture = {kFitBorderMm + (areaW - w) / 2, kFitBorderMm + (areaH - h) / 2, w, h};
        page.title = {page.widthMm - kFitBorderMm - titleW, page.heightMm - kFitBorderMm - titleH,
                      titleW, titleH};
    }
    // The lower left corner moves out by the same margin that worldW and worldH count twice, which
    // keeps the extent in the middle of the picture.
    page.plan.worldLeft = extent.xMin - kExportMarginMm;
    page.plan.worldBottom = extent.yMin - kExportMarginMm;
    page.plan.widthMm = page.picture.width;
    page.plan.heightMm = page.picture.height;
    return page;
}

double PaperWidthMm(PosterPaper paper) {
    return paper == PosterPaper::A3 ? kA4Long : kA4Short;
}

double PaperHeightMm(PosterPaper paper) {
    return paper == PosterPaper::A3 ? kA3Long : kA4Long;
}

PosterPlan PlanPoster(const ExportExtent& extent, double scale, PosterPaper paper) {
    const double shortSide = PaperWidthMm(paper);
    const double longSide = PaperHeightMm(paper);
    const PosterPlan upright = posterOn(extent, scale, shortSide, longSide);
    const PosterPlan across = posterOn(extent, scale, longSide, shortSide);
    const int uprightSheets = upright.columns * upright.rows;
    // Each count is at most 1001, so the products fit an int.
    return across.columns * across.rows < uprightSheets ? across : upright;
}

double PrintableWidthMm(const PosterPlan& plan) {
    return plan.paperWidthMm - 2 * kSheetBorderMm;
}

double PrintableHeightMm(const PosterPlan& plan) {
    return plan.paperHeightMm - 2 * kSheetBorderMm;
}

SheetMarks PlanSheetMarks(const PosterPlan& plan, int column, int row) {
    return PlanSheetMarks(plan, PrintableWidthMm(plan), PrintableHeightMm(plan), column, row);
}
