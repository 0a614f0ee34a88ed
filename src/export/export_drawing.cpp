// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/export_drawing.h"

#include "export/export_surface.h"
#include "export/ink_probe.h"
#include "files/files_context.h"
#include "platform/reports.h"
#include "view/recompute.h"
#include "view/track_drawing.h"
#include "view/view_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMmPerPoint = kMmPerInch / 72.0;
constexpr int kLabelPoints = 6;
constexpr double kTitlePaddingMm = 2.0;
constexpr double kTitleLineSpacing = 1.3;
constexpr double kCrossArmMm = 3.0;
constexpr double kSheetLabelInsetMm = 1.0;
constexpr double kNeighbourArrowMm = 1.5;

int toPx(double mm, int dpi) {
    return static_cast<int>(std::lround(mm * dpi / kMmPerInch));
}

PixelBox pixelBox(const PaperBox& box, int dpi) {
    const int left = toPx(box.left, dpi);
    const int top = toPx(box.top, dpi);
    return {left, top, toPx(box.left + box.width, dpi) - left,
            toPx(box.top + box.height, dpi) - top};
}

std::string fileName(const std::string& path) {
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string pixelsText(int width, int height) {
    return FormatText("%d x %d pixels", width, height);
}

// The window is shown afresh on every way out of an export, which draws through views of its
// own and leaves the window's as it is.
class ExportEnd {
public:
    explicit ExportEnd(FilesContext& state) : state_(state) {}
    ~ExportEnd() { state_.platform->invalidateView(); }
    ExportEnd(const ExportEnd&) = delete;
    ExportEnd& operator=(const ExportEnd&) = delete;

private:
    FilesContext& state_;
};

// The chosen layers that hold more than their open end.
std::array<bool, kLayerCount> layersWithPieces(const FilesContext& state,
                                               const std::array<bool, kLayerCount>& chosen) {
    std::array<bool, kLayerCount> layers{};
    for (int layer = 0; layer < kLayerCount; ++layer) {
        const TrackNode* root = state.layout.LayerRoot[static_cast<size_t>(layer)];
        layers[static_cast<size_t>(layer)] =
            chosen[static_cast<size_t>(layer)] && root && !root->isOpenEnd();
    }
    return layers;
}

// The plan at its place on the page.
struct Picture {
    PicturePlan plan;
    double leftMm = 0.0;
    double topMm = 0.0;
};

// Node positions in a tile stay well within the window range, so that pieces reaching in
// from beyond it keep their shape.
constexpr int kTileSide = kMaxPictureSide / 2;

std::vector<PixelBox> tilesOf(const PixelBox& picture) {
    std::vector<PixelBox> tiles;
    for (int top = 0; top < picture.height || top == 0; top += kTileSide) {
        for (int left = 0; left < picture.width || left == 0; left += kTileSide) {
            tiles.push_back({left, top, std::min(kTileSide, picture.width - left),
                             std::min(kTileSide, picture.height - top)});
        }
    }
    return tiles;
}

// The view for one tile of the picture at dpi, from the window's with its z range; tile counted
// from the picture's corner.
ViewState tileView(const FilesContext& state, const Picture& picture, const PixelBox& whole,
                   const PixelBox& tile, int dpi) {
    ViewState view = state.view;
    const double pxPerWorldMm = dpi / kMmPerInch / picture.plan.scale;
    const double xOrigin = picture.plan.worldLeft + tile.left / pxPerWorldMm;
    const double yOrigin =
        picture.plan.worldBottom + (whole.height - tile.top - tile.height) / pxPerWorldMm;
    const auto width = static_cast<int16_t>(std::clamp(tile.width, 0, kMaxPictureSide));
    const auto height = static_cast<int16_t>(std::clamp(tile.height, 0, kMaxPictureSide));
    view.XScale = pxPerWorldMm;
    view.YScale = pxPerWorldMm;
    view.XOrigin = xOrigin;
    view.YOrigin = yOrigin;
    view.ViewWidth = width;
    view.ViewHeight = height;
    return view;
}

// The paper's own label font and pens of the view, as the print's pages are drawn but in the
// colours of the screen.
ViewDC prepare(Canvas& canvas, FilesContext& state, const ViewState& view) {
    ViewDC dc = PrepareViewDC(canvas, state, view);
    dc.paper = true;
    canvas.setFont(Font{"arial", static_cast<double>(kLabelPoints), 400});
    const TextExtent cell = canvas.textExtent("@");
    dc.CharWidth = static_cast<int16_t>(cell.width);
    dc.CharHeight = static_cast<int16_t>(cell.height);
    return dc;
}

// Grid, frame and each layer as groups of their own, so that a drawing program can tell them
// apart. The track is drawn at dpi in tiles; grid and frame in one piece at the finest
// resolution that holds the whole picture.
void drawPicture(FilesContext& state, ExportSurface& surface, const Picture& picture, int dpi,
                 const ExportOptions& options, const std::array<bool, kLayerCount>& layers,
                 LabelJob* labels) {
    const PaperBox paper{picture.leftMm, picture.topMm, picture.plan.widthMm,
                         picture.plan.heightMm};
    auto group = [&](const std::string& id, bool grid, bool frame, int layer, int groupDpi) {
        const PixelBox whole = pixelBox(paper, groupDpi);
        surface.beginGroup(id);
        const bool tiled = layer >= 0;
        for (const PixelBox& tile :
             tiled ? tilesOf(whole) : std::vector<PixelBox>{{0, 0, whole.width, whole.height}}) {
            Canvas& canvas = surface.openPart(
                {whole.left + tile.left, whole.top + tile.top, tile.width, tile.height}, groupDpi);
            ViewDC dc = prepare(canvas, state, tileView(state, picture, whole, tile, groupDpi));
            dc.display.ShowGrid = grid;
            dc.display.ShowFrame = frame;
            dc.display.ShowRails = options.rails;
            dc.labels = tiled ? labels : nullptr;
            for (int i = 0; i < kLayerCount; ++i) {
                dc.shown[static_cast<size_t>(i)] = i == layer;
            }
            DrawLayout(dc);
            ReleaseViewDC(dc);
            surface.closePart();
        }
        surface.endGroup();
    };
    const double longest = std::max(paper.width, paper.height);
    const int wholeDpi =
        std::clamp(static_cast<int>(kMaxPictureSide * kMmPerInch / longest), 1, dpi);
    if (options.grid) {
        group("grid", true, false, -1, wholeDpi);
    }
    if (options.frame) {
        group("frame", false, true, -1, wholeDpi);
    }
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (layers[static_cast<size_t>(layer)]) {
            group("layer-" + std::to_string(layer + 1), false, false, layer, dpi);
        }
    }
}

// Whether some piece of the chosen layers leaves ink on the sheet's printable area; grid,
// frame, markers and labels do not count.
bool sheetShowsTrack(FilesContext& state, const PicturePlan& sheet, int dpi,
                     const std::array<bool, kLayerCount>& layers) {
    const PixelBox whole = pixelBox({0.0, 0.0, sheet.widthMm, sheet.heightMm}, dpi);
    InkProbe probe(whole.width, whole.height, dpi);
    ViewDC dc = prepare(probe, state, tileView(state, {sheet, 0.0, 0.0}, whole, whole, dpi));
    dc.display.ShowGrid = false;
    dc.display.ShowFrame = false;
    dc.display.ShowBoxes = false;
    dc.display.ShowCentres = false;
    dc.display.ShowNumbers = false;
    dc.display.ShowLegend = false;
    dc.display.ShowText = false;
    dc.shown = layers;
    DrawLayout(dc);
    ReleaseViewDC(dc);
    return probe.inked();
}

void drawTitlePart(ExportSurface& surface, const TitleBlock& title, const PixelBox& box, int dpi) {
    surface.beginGroup("title");
    Canvas& canvas = surface.openPart(box, dpi);
    DrawTitleBlock(canvas, title, {0, 0, box.width, box.height}, dpi);
    surface.closePart();
    surface.endGroup();
}

void drawSheetMarks(Canvas& canvas, const SheetMarks& marks, const std::string& label,
                    const PixelBox& area, int dpi) {
    auto px = [dpi](double mm) { return toPx(mm, dpi); };
    canvas.setPen(Pen{{}, 0, PenStyle::Dotted});
    for (const SheetMarks::Line& cut : marks.cuts) {
        canvas.drawLine(px(cut.x1), px(cut.y1), px(cut.x2), px(cut.y2));
    }
    canvas.setPen(Pen{});
    const int arm = px(kCrossArmMm);
    for (const SheetMarks::Point& cross : marks.crosses) {
        const int x = px(cross.x);
        const int y = px(cross.y);
        canvas.drawLine(x - arm, y, x + arm + 1, y);
        canvas.drawLine(x, y - arm, x, y + arm + 1);
    }
    canvas.setFont(Font{"arial", static_cast<double>(kLabelPoints), 400});
    canvas.setTextColour(LabelColour);
    const int inset = px(kSheetLabelInsetMm);
    const int height = canvas.textExtent(label).height;
    canvas.drawText(inset, area.height - inset - height, label);
    // Each neighbour's name beside an arrow that points at the edge the two share.
    const int a = px(kNeighbourArrowMm);
    const int right = area.width - 1 - inset;
    const int bottom = area.height - 1 - inset;
    const int midX = area.width / 2;
    const int midY = area.height / 2;
    using Side = SheetMarks::Side;
    for (const SheetMarks::Neighbour& n : marks.neighbours) {
        const std::string name = FormatText("page %d:%d", n.column, n.row);
        const TextExtent text = canvas.textExtent(name);
        switch (n.side) {
        case Side::Left:
            canvas.drawLine(inset + a, midY - a, inset, midY);
            canvas.drawLine(inset, midY, inset + a, midY + a);
            canvas.drawText(inset + 2 * a, midY - text.height / 2, name);
            break;
        case Side::Right:
            canvas.drawLine(right - a, midY - a, right, midY);
            canvas.drawLine(right, midY, right - a, midY + a);
            canvas.drawText(right - 2 * a - text.width, midY - text.height / 2, name);
            break;
        case Side::Above:
            canvas.drawLine(midX - a, inset + a, midX, inset);
            canvas.drawLine(midX, inset, midX + a, inset + a);
            canvas.drawText(midX - text.width / 2, inset + 2 * a, name);
            break;
        case Side::Below:
            canvas.drawLine(midX - a, bottom - a, midX, bottom);
            canvas.drawLine(midX, bottom, midX + a, bottom - a);
            canvas.drawText(midX - text.width / 2, bottom - 2 * a - text.height, name);
            break;
        }
    }
}

ExportResult exportPage(FilesContext& state, const ExportOptions& options, const std::string& date,
                        const ExportExtent& extent, const std::array<bool, kLayerCount>& layers,
                        ExportSurface& surface, LabelJob* labels) {
    // The fitted scale is known only from the plan, whose title block it sizes.
    constexpr double kWidestScale = 9999.9;
    const PagePlan page =
        PlanPage(extent, options.scale,
                 MakeTitleBlock(state, options.scale > 0.0 ? options.scale : kWidestScale, date));
    const TitleBlock title = MakeTitleBlock(state, page.plan.scale, date);
    const bool image = options.format == ExportFormat::Png;
    const int dpi = image ? options.dpi : kVectorDpi;
    const int pageWidth = toPx(page.widthMm, dpi);
    const int pageHeight = toPx(page.heightMm, dpi);
    if (image && (pageWidth > kMaxPictureSide || pageHeight > kMaxPictureSide ||
                  static_cast<double>(pageWidth) * pageHeight > kMaxImagePixels)) {
        return {ExportStatus::TooLarge, pixelsText(pageWidth, pageHeight)};
    }
    const double largest = options.format == ExportFormat::Pdf ? kMaxPdfPageMm : kMaxSvgPageMm;
    if (!image && std::max(page.widthMm, page.heightMm) > largest) {
        return {ExportStatus::TooLarge, FormatText("%s x %s mm", FormatNumber(page.widthMm, 0),
                                                   FormatNumber(page.heightMm, 0))};
    }
    surface.begin({page.widthMm, page.heightMm, dpi, 1});
    drawPicture(state, surface, {page.plan, page.picture.left, page.picture.top}, dpi, options,
                layers, labels);
    drawTitlePart(surface, title, pixelBox(page.title, dpi), dpi);
    return {};
}

ExportResult exportPoster(FilesContext& state, const ExportOptions& options,
                          const std::string& date, const ExportExtent& extent,
                          const std::array<bool, kLayerCount>& layers, ExportSurface& surface,
                          LabelJob* labels) {
    PosterPlan poster = PlanPoster(extent, options.scale, options.sheets);
    const int sheets = poster.columns * poster.rows;
    if (poster.columns > kMaxPosterSheets || poster.rows > kMaxPosterSheets ||
        sheets > kMaxPosterSheets) {
        return {ExportStatus::TooLarge,
                FormatText("%d sheets",
                           poster.columns > kMaxPosterSheets || poster.rows > kMaxPosterSheets
                               ? kMaxPosterSheets + 1
                               : sheets)};
    }
    const int dpi = kVectorDpi;
    const TitleBlock title = MakeTitleBlock(state, options.scale, date);
    const PixelBox area = pixelBox(
        {kSheetBorderMm, kSheetBorderMm, PrintableWidthMm(poster), PrintableHeightMm(poster)}, dpi);
    const double titleW = TitleWidthMm(title);
    const double titleH = TitleHeightMm(title);
    // The lower right corner of the whole poster lies over no neighbour.
    const PixelBox titleBox =
        pixelBox({kSheetBorderMm + PrintableWidthMm(poster) - titleW,
                  kSheetBorderMm + PrintableHeightMm(poster) - titleH, titleW, titleH},
                 dpi);
    auto sheetPlan = [&poster](int column, int row) {
        PicturePlan sheet = poster.plan;
        sheet.worldLeft = SheetWorldLeft(poster, column);
        sheet.worldBottom = SheetWorldBottom(poster, row);
        sheet.widthMm = PrintableWidthMm(poster);
        sheet.heightMm = PrintableHeightMm(poster);
        return sheet;
    };
    // A sheet without track is left out, unless it carries the title block.
    for (int row = 0; row < poster.rows; ++row) {
        for (int column = 0; column < poster.columns; ++column) {
            const bool carriesTitle = row == 0 && column + 1 == poster.columns;
            if (!carriesTitle && !sheetShowsTrack(state, sheetPlan(column, row), dpi, layers)) {
                LeaveOutSheet(poster, column, row);
            }
        }
    }
    surface.begin({poster.paperWidthMm, poster.paperHeightMm, dpi, PrintedSheets(poster)});
    bool first = true;
    for (int row = 0; row < poster.rows; ++row) {
        for (int column = 0; column < poster.columns; ++column) {
            if (!SheetPrinted(poster, column, row)) {
                continue;
            }
            if (!first) {
                surface.nextPage();
            }
            first = false;
            const PicturePlan sheet = sheetPlan(column, row);
            drawPicture(state, surface, {sheet, kSheetBorderMm, kSheetBorderMm}, dpi, options,
                        layers, labels);
            surface.beginGroup("marks");
            Canvas& canvas = surface.openPart(area, dpi);
            drawSheetMarks(
                canvas, PlanSheetMarks(poster, column, row),
                FormatText("page %d:%d of %d:%d", column + 1, row + 1, poster.columns, poster.rows),
                area, dpi);
            surface.closePart();
            surface.endGroup();
            if (row == 0 && column + 1 == poster.columns) {
                drawTitlePart(surface, title, titleBox, dpi);
            }
        }
    }
    return {};
}

} // namespace

TitleBlock MakeTitleBlock(const FilesContext& state, double scale, const std::string& date) {
    const std::string layout =
        state.LayoutFileName.empty() ? "(untitled)" : fileName(state.LayoutFileName);
    std::string library = fileName(state.library.LibraryPath);
    if (!state.library.ScaleName.empty()) {
        library += (library.empty() ? "" : ", ") + state.library.ScaleName;
    }
    return {{"Layout " + layout, "Library " + (library.empty() ? "(none)" : library),
             "Scale 1:" + ScaleText(scale), "Date " + date}};
}

void DrawTitleBlock(Canvas& canvas, const TitleBlock& title, const PixelBox& box, int dpi) {
    const Pen previousPen = canvas.pen();
    const Font previousFont = canvas.font();
    canvas.setPen(Pen{});
    const int right = box.left + box.width - 1;
    const int bottom = box.top + box.height - 1;
    canvas.drawLine(box.left, box.top, right, box.top);
    canvas.drawLine(right, box.top, right, bottom);
    canvas.drawLine(right, bottom, box.left, bottom);
    canvas.drawLine(box.left, bottom, box.left, box.top);
    canvas.setFont(Font{"arial", kTitlePoints, 400});
    canvas.setTextColour(LabelColour);
    const int padding = toPx(kTitlePaddingMm, dpi);
    const double step = kTitleLineSpacing * kTitlePoints * kMmPerPoint;
    for (size_t i = 0; i < title.lines.size(); ++i) {
        canvas.drawText(box.left + padding,
                        box.top + padding + toPx(static_cast<double>(i) * step, dpi),
                        title.lines[i]);
    }
    canvas.setFont(previousFont);
    canvas.setPen(previousPen);
}

ExportResult ExportLayout(FilesContext& state, const ExportOptions& options,
                          const std::string& date, ExportSurface& surface) {
    const std::array<bool, kLayerCount> layers = layersWithPieces(state, options.layers);
    if (std::none_of(layers.begin(), layers.end(), [](bool on) { return on; })) {
        return {ExportStatus::NoPieces, {}};
    }
    const ExportEnd end(state);
    // Placed once, as the layout stands; the pages then only project it.
    RecomputeLayout(state);
    ViewState measured = state.view;
    MeasureExtent(state.layout, layers, measured);
    const ExportExtent extent = ExtentOf(measured);
    LabelJob labels{layers, std::nullopt};
    LabelJob* wanted = options.labels ? &labels : nullptr;
    ExportResult result = options.sheets != PosterPaper::None
                              ? exportPoster(state, options, date, extent, layers, surface, wanted)
                              : exportPage(state, options, date, extent, layers, surface, wanted);
    if (labels.placement) {
        result.labelsLeftOut = labels.placement->skipped;
    }
    return result;
}

std::string ExportProblem(const ExportResult& result, const std::string& path) {
    switch (result.status) {
    case ExportStatus::Done:
        break;
    case ExportStatus::NoPieces:
        return FormatText("Nothing to export to %s: the chosen layers hold no track", path.c_str());
    case ExportStatus::TooLarge:
        return FormatText("Cannot export %s: it would be %s; choose a smaller scale%s",
                          path.c_str(), result.size.c_str(),
                          result.size.find("pixels") != std::string::npos ? " or a lower resolution"
                                                                          : "");
    }
    return {};
}
