// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/export_drawing.h"

#include "export/export_surface.h"
#include "files/files_context.h"
#include "platform/reports.h"
#include "print/overview_sheet.h"
#include "print/sheet_ink.h"
#include "print/sheet_marks.h"
#include "view/recompute.h"
#include "view/track_drawing.h"
#include "view/view_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Draws the chosen layers of a layout onto an ExportSurface, as one page or as the sheets of a
// poster. The layout is placed and measured first; then the paper is planned, sizes beyond the
// limits are refused before the surface is begun, and the plan goes out as groups of parts, each
// part with a canvas and a view of its own. Paper lengths are in mm and turn into pixels only at
// the resolution of the part being drawn, while the plan's scale leads from paper mm to layout mm.
// Groups and parts must be closed in the order opposite to their opening, and one label job serves
// all pages of an export.
constexpr double kMmPerInch = 25.4;
constexpr double kMmPerPoint = kMmPerInch / 72.0;
constexpr int kLabelPoints = 6;
constexpr double kTitlePaddingMm = 2.0;
constexpr double kTitleLineSpacing = 1.3;
constexpr double kSheetLabelInsetMm = 1.0;

// Rounds to the nearest pixel: 10 mm at 600 dpi is 236.2, so 236.
int toPx(double mm, int dpi) {
    return static_cast<int>(std::lround(mm * dpi / kMmPerInch));
}

PixelBox pixelBox(const PaperBox& box, int dpi) {
    const int left = toPx(box.left, dpi);
    const int top = toPx(box.top, dpi);
    // The size is the distance between two rounded edges, so that boxes which adjoin in mm also
    // adjoin in pixels. At 600 dpi a box from 1 mm to 2 mm runs from pixel 24 to 47 and is 23
    // wide; rounding its width alone would give 24 and overlap the next box.
    return {left, top, toPx(box.left + box.width, dpi) - left,
            toPx(box.top + box.height, dpi) - top};
}

std::string fileName(const std::string& path) {
    // Both separators count, whatever the platform. A path without one is returned whole, and a
    // path that ends in one gives an empty name.
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// ExportProblem searches this text for the word "pixels" to choose its advice, so the two must
// change together.
std::string pixelsText(int width, int height) {
    return FormatText("%d x %d pixels", width, height);
}

// The window is shown afresh on every way out of an export, which draws through views of its
// own and leaves the window's as it is.
class ExportEnd {
public:
    explicit ExportEnd(FilesContext& state) : state_(state) {}
    // Being a destructor, this also runs when an export returns early because its size was
    // refused.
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
        // A layer without a root, or whose root is itself the open end, has nothing to draw and
        // counts as not chosen.
        layers[static_cast<size_t>(layer)] =
            chosen[static_cast<size_t>(layer)] && root && !root->isOpenEnd();
    }
    return layers;
}

// The plan at its place on the page.
struct Picture {
    PicturePlan plan;
    // Paper mm from the page's upper left corner, unlike the plan's worldLeft and worldBottom,
    // which are mm of the layout.
    double leftMm = 0.0;
    double topMm = 0.0;
};

// Node positions in a tile stay well within the window range, so that pieces reaching in
// from beyond it keep their shape.
constexpr int kTileSide = kMaxPictureSide / 2;

// Cuts the picture into tiles of at most kTileSide (16000) pixels a side, row by row from the top.
// A width of 40000 gives tiles at 0, 16000 and 32000, the last one 8000 wide. The tests for 0 make
// sure that a picture rounded down to no pixels still yields one tile.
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
    // A copy, so the window's own origin and scale are never touched.
    ViewState view = state.view;
    // Pixels per mm of the layout, not of the paper: 600 dpi is 23.62 pixels per paper mm, which
    // at 1:10 leaves 2.362 per layout mm.
    const double pxPerWorldMm = dpi / kMmPerInch / picture.plan.scale;
    const double xOrigin = picture.plan.worldLeft + tile.left / pxPerWorldMm;
    // Tiles are counted downwards from the picture's top, but the view's origin is its lower edge
    // and y grows upwards. In a picture 40000 high, a tile at 16000 that is 16000 high starts 8000
    // pixels above worldBottom.
    const double yOrigin =
        picture.plan.worldBottom + (whole.height - tile.top - tile.height) / pxPerWorldMm;
    // The view keeps its size in 16 bits; the limit of 32000 stays below the 32767 that fit.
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
    // Both callers set the display switches and shown layers on the result, draw, and then hand it
    // to ReleaseViewDC.
    ViewDC dc = PrepareViewDC(canvas, state, view);
    dc.paper = true;
    dc.labelsAfterPieces = true;
    canvas.setFont(Font{"arial", static_cast<double>(kLabelPoints), 400});
    // Measured only after the label font is set, so that the character cell belongs to the paper's
    // font and not to the one PrepareViewDC worked with.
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
    // Draws one group. A layer of -1 stands for none, which is how the grid and the frame are
    // drawn without any track.
    auto group = [&](const std::string& id, bool grid, bool frame, int layer, int groupDpi) {
        const PixelBox whole = pixelBox(paper, groupDpi);
        surface.beginGroup(id);
        const bool tiled = layer >= 0;
        for (const PixelBox& tile :
             tiled ? tilesOf(whole) : std::vector<PixelBox>{{0, 0, whole.width, whole.height}}) {
            // The part is placed on the page, so the picture's corner is added to the tile's. The
            // view below takes the tile without it, since it counts from the picture's corner.
            Canvas& canvas = surface.openPart(
                {whole.left + tile.left, whole.top + tile.top, tile.width, tile.height}, groupDpi);
            ViewDC dc = prepare(canvas, state, tileView(state, picture, whole, tile, groupDpi));
            dc.display.ShowGrid = grid;
            dc.display.ShowFrame = frame;
            dc.display.ShowRails = options.rails;
            // The grid and frame groups get no label job, so only passes that draw track can place
            // piece names.
            dc.labels = tiled ? labels : nullptr;
            for (int i = 0; i < kLayerCount; ++i) {
                // Just this group's layer is shown; with -1 the comparison fails for every layer.
                dc.shown[static_cast<size_t>(i)] = i == layer;
            }
            DrawLayout(dc);
            // The dc was prepared on this part's canvas, so it is released before the part is
            // closed.
            ReleaseViewDC(dc);
            surface.closePart();
        }
        surface.endGroup();
    };
    const double longest = std::max(paper.width, paper.height);
    // The resolution at which the longer side still fits in kMaxPictureSide pixels, but never
    // finer than dpi. A side of 2000 mm allows 406 dpi, truncated from 406.4 so that the picture
    // stays below 32000 pixels; one of 297 mm would allow far more and keeps a dpi of 600. The
    // lower bound of 1 catches sizes that would truncate to 0.
    const int wholeDpi =
        std::clamp(static_cast<int>(kMaxPictureSide * kMmPerInch / longest), 1, dpi);
    // Grid and frame come before the layers, so the track is drawn after them.
    if (options.grid) {
        group("grid", true, false, -1, wholeDpi);
    }
    if (options.frame) {
        group("frame", false, true, -1, wholeDpi);
    }
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (layers[static_cast<size_t>(layer)]) {
            // Group names count layers from 1, the array from 0: index 0 becomes "layer-1".
            group("layer-" + std::to_string(layer + 1), false, false, layer, dpi);
        }
    }
}

// The poster's sheets, those on which neither a piece of the chosen layers nor the frame
// leaves ink left out; grid, markers and labels do not count. The lower right sheet is kept
// for its title block.
void leaveOutBlankSheets(FilesContext& state, PosterPlan& poster, const ExportOptions& options,
                         const std::array<bool, kLayerCount>& layers) {
    // The second argument is pixels per layout mm: pixels per paper mm divided by the plan's
    // scale.
    LeaveOutBlankSheets(poster, kInkPxPerPaperMm / poster.plan.scale, state.view,
                        [&](Canvas& canvas, const ViewState& view) {
                            ViewDC dc = prepare(canvas, state, view);
                            // This replaces the whole set of switches, so the choice of rails has
                            // to be written after it.
                            dc.display = InkSwitches(state.display, options.frame);
                            dc.display.ShowRails = options.rails;
                            // All chosen layers are drawn in one pass, as it only matters whether
                            // a sheet has ink and not which layer left it.
                            dc.shown = layers;
                            DrawLayout(dc);
                            ReleaseViewDC(dc);
                        });
    // Sheets are stored from row 0, the lowest, so its last column is at columns - 1: index 3 for
    // four columns. It is set after the test for ink, which may have cleared it.
    poster.printed[static_cast<size_t>(poster.columns - 1)] = true;
}

void drawTitlePart(ExportSurface& surface, const TitleBlock& title, const PixelBox& box, int dpi) {
    surface.beginGroup("title");
    Canvas& canvas = surface.openPart(box, dpi);
    // The part already lies at the box's place on the page, so within its canvas the block starts
    // at 0, 0.
    DrawTitleBlock(canvas, title, {0, 0, box.width, box.height}, dpi);
    surface.closePart();
    surface.endGroup();
}

// The sheet's marks for glueing, and its own label at its lower left corner.
void drawSheetMarks(Canvas& canvas, const SheetMarks& marks, const std::string& label,
                    const PixelBox& area, int dpi) {
    canvas.setFont(Font{"arial", static_cast<double>(kSheetMarkPoints), 400});
    canvas.setTextColour(LabelColour);
    const int inset = toPx(kSheetLabelInsetMm, dpi);
    // The height depends on the font, which therefore has to be set first. The text is then placed
    // by its upper edge, one text height above the inset.
    const int height = canvas.textExtent(label).height;
    canvas.drawText(inset, area.height - inset - height, label);
    DrawSheetMarks(canvas, marks, area.width, area.height, dpi / kMmPerInch);
}

// The first page of a poster of many sheets: the plan fitted to the paper, with the grid of
// sheets over it.
void drawOverview(FilesContext& state, ExportSurface& surface, const PosterPlan& poster, int dpi,
                  const ExportOptions& options, const std::array<bool, kLayerCount>& layers) {
    const OverviewPlan overview = PlanOverview(poster, poster.paperWidthMm, poster.paperHeightMm);
    // The world corner is the poster's own, but scale and size come from the overview, so the
    // whole poster shrinks onto one page.
    const PicturePlan plan{overview.scale, poster.worldLeft, poster.worldBottom, overview.width,
                           overview.height};
    // The grid would hide the cells of the sheets.
    ExportOptions pictured = options;
    pictured.grid = false;
    // Piece names would cover the small plan.
    drawPicture(state, surface, {plan, overview.left, overview.top}, dpi, pictured, layers,
                nullptr);
    surface.beginGroup("overview");
    const PixelBox page = pixelBox({0.0, 0.0, poster.paperWidthMm, poster.paperHeightMm}, dpi);
    // This part covers the full page, because the overview's left and top are measured from the
    // page's corner. It is opened after the picture so that the sheet lines lie over the plan.
    Canvas& canvas = surface.openPart(page, dpi);
    DrawOverviewGrid(canvas, poster, overview, dpi / kMmPerInch);
    surface.closePart();
    surface.endGroup();
}

ExportResult exportPage(FilesContext& state, const ExportOptions& options, const std::string& date,
                        const ExportExtent& extent, const std::array<bool, kLayerCount>& layers,
                        ExportSurface& surface, LabelJob* labels) {
    // The fitted scale is known only from the plan, whose title block it sizes.
    constexpr double kWidestScale = 9999.9;
    // A scale of 0 or less asks for a fitted one. The title block passed here only reserves room,
    // with "9999.9" as its scale text.
    const PagePlan page =
        PlanPage(extent, options.scale,
                 MakeTitleBlock(state, options.scale > 0.0 ? options.scale : kWidestScale, date));
    // Made again with the scale the plan settled on; this is the block that is drawn.
    const TitleBlock title = MakeTitleBlock(state, page.plan.scale, date);
    const bool image = options.format == ExportFormat::Png;
    const int dpi = image ? options.dpi : kVectorDpi;
    const int pageWidth = toPx(page.widthMm, dpi);
    const int pageHeight = toPx(page.heightMm, dpi);
    // The area has a limit of its own: 12000 x 9000 pixels keeps both sides within 32000 but makes
    // 108 million pixels, above the 100 million allowed.
    if (image && (pageWidth > kMaxPictureSide || pageHeight > kMaxPictureSide ||
                  static_cast<double>(pageWidth) * pageHeight > kMaxImagePixels)) {
        return {ExportStatus::TooLarge, pixelsText(pageWidth, pageHeight)};
    }
    // Vector pages are limited in mm and not in pixels, as their track is drawn in tiles: 5080 mm
    // at 600 dpi is 120000 pixels, far beyond one picture's side.
    const double largest = options.format == ExportFormat::Pdf ? kMaxPdfPageMm : kMaxSvgPageMm;
    if (!image && std::max(page.widthMm, page.heightMm) > largest) {
        return {ExportStatus::TooLarge, FormatText("%s x %s mm", FormatNumber(page.widthMm, 0),
                                                   FormatNumber(page.heightMm, 0))};
    }
    // Nothing has reached the surface before this call, so a refused size leaves it unbegun.
    surface.begin({page.widthMm, page.heightMm, dpi, 1});
    drawPicture(state, surface, {page.plan, page.picture.left, page.picture.top}, dpi, options,
                layers, labels);
    drawTitlePart(surface, title, pixelBox(page.title, dpi), dpi);
    return {};
}

// The poster's sheets, those without track or frame left out; TooLarge beyond the limit.
ExportResult planPoster(FilesContext& state, const ExportOptions& options,
                        const ExportExtent& extent, const std::array<bool, kLayerCount>& layers,
                        PosterPlan& poster) {
    poster = PlanPoster(extent, options.scale, options.sheets);
    const int sheets = poster.columns * poster.rows;
    if (poster.columns > kMaxPosterSheets || poster.rows > kMaxPosterSheets ||
        sheets > kMaxPosterSheets) {
        // When one direction alone passes the limit, the text gives the limit plus one instead of
        // the product of both.
        return {ExportStatus::TooLarge,
                FormatText("%d sheets",
                           poster.columns > kMaxPosterSheets || poster.rows > kMaxPosterSheets
                               ? kMaxPosterSheets + 1
                               : sheets)};
    }
    // Looking for ink means drawing the layout, so it is done only for a poster within the limit.
    leaveOutBlankSheets(state, poster, options, layers);
    return {};
}

ExportResult exportPoster(FilesContext& state, const ExportOptions& options,
                          const std::string& date, const ExportExtent& extent,
                          const std::array<bool, kLayerCount>& layers, ExportSurface& surface,
                          LabelJob* labels) {
    PosterPlan poster;
    const ExportResult planned = planPoster(state, options, extent, layers, poster);
    // A refusal goes back before surface.begin, as for a single page.
    if (planned.status != ExportStatus::Done) {
        return planned;
    }
    const int dpi = kVectorDpi;
    const TitleBlock title = MakeTitleBlock(state, options.scale, date);
    // The printable area inside the sheet's border, in page pixels; the glue marks and the sheet's
    // label are drawn in a part of this size.
    const PixelBox area = pixelBox(
        {kSheetBorderMm, kSheetBorderMm, PrintableWidthMm(poster), PrintableHeightMm(poster)}, dpi);
    const double titleW = TitleWidthMm(title);
    const double titleH = TitleHeightMm(title);
    // The lower right corner of the whole poster lies over no neighbour.
    const PixelBox titleBox =
        pixelBox({kSheetBorderMm + PrintableWidthMm(poster) - titleW,
                  kSheetBorderMm + PrintableHeightMm(poster) - titleH, titleW, titleH},
                 dpi);
    const bool overview = HasOverview(poster);
    // The page count is announced up front and must match the pages drawn below: 8 printed sheets
    // and an overview make 9.
    surface.begin({poster.paperWidthMm, poster.paperHeightMm, dpi,
                   PrintedSheets(poster) + (overview ? 1 : 0)});
    // Beginning the surface already provides the first page, so nextPage is called only between
    // pages: 8 times for 9 pages.
    bool first = true;
    if (overview) {
        drawOverview(state, surface, poster, dpi, options, layers);
        first = false;
    }
    for (int row = 0; row < poster.rows; ++row) {
        for (int column = 0; column < poster.columns; ++column) {
            // Skipped sheets add no page, but the others keep their column and row numbers, so the
            // labels still tell where a sheet belongs.
            if (!SheetPrinted(poster, column, row)) {
                continue;
            }
            if (!first) {
                surface.nextPage();
            }
            first = false;
            // The scale stays the poster's; only the window onto the layout moves from sheet to
            // sheet.
            PicturePlan sheet = poster.plan;
            sheet.worldLeft = SheetWorldLeft(poster, column);
            sheet.worldBottom = SheetWorldBottom(poster, row);
            sheet.widthMm = PrintableWidthMm(poster);
            sheet.heightMm = PrintableHeightMm(poster);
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
            // Row 0 is the lowest row, so this is the lower right sheet. leaveOutBlankSheets keeps
            // it printed even without ink, and so the title block is not lost.
            if (row == 0 && column + 1 == poster.columns) {
                drawTitlePart(surface, title, titleBox, dpi);
            }
        }
    }
    return {};
}

// The layers to draw and the extent of their pieces, placed once as the layout stands; false
// when the chosen layers hold no track.
bool measure(FilesContext& state, const ExportOptions& options,
             std::array<bool, kLayerCount>& layers, ExportExtent& extent) {
    layers = layersWithPieces(state, options.layers);
    // Leaves before the layout is recomputed, so a choice without track changes nothing but the
    // caller's layers.
    if (std::none_of(layers.begin(), layers.end(), [](bool on) { return on; })) {
        return false;
    }
    // Has to come before measuring, since the extent is taken from the pieces as they are placed.
    RecomputeLayout(state);
    // MeasureExtent puts its result into the view it is given; a copy keeps the window's view
    // unchanged.
    ViewState measured = state.view;
    MeasureExtent(state.layout, layers, measured);
    extent = ExtentOf(measured);
    return true;
}

} // namespace

TitleBlock MakeTitleBlock(const FilesContext& state, double scale, const std::string& date) {
    const std::string layout =
        state.LayoutFileName.empty() ? "(untitled)" : fileName(state.LayoutFileName);
    std::string library = fileName(state.library.LibraryPath);
    if (!state.library.ScaleName.empty()) {
        // The comma appears only between two names: "tracks.lib" and "H0" give "tracks.lib, H0",
        // while a scale name alone stands without it. If both are empty, the line below says
        // "(none)".
        library += (library.empty() ? "" : ", ") + state.library.ScaleName;
    }
    return {{"Layout " + layout, "Library " + (library.empty() ? "(none)" : library),
             "Scale 1:" + ScaleText(scale), "Date " + date}};
}

void DrawTitleBlock(Canvas& canvas, const TitleBlock& title, const PixelBox& box, int dpi) {
    // Pen and font are put back at the end, so the caller's settings for both outlast the block.
    const Pen previousPen = canvas.pen();
    const Font previousFont = canvas.font();
    canvas.setPen(Pen{});
    // The last pixel inside the box: one that starts at 0 and is 100 wide has its right line at
    // 99, still within a part of the same size.
    const int right = box.left + box.width - 1;
    const int bottom = box.top + box.height - 1;
    canvas.drawLine(box.left, box.top, right, box.top);
    canvas.drawLine(right, box.top, right, bottom);
    canvas.drawLine(right, bottom, box.left, bottom);
    canvas.drawLine(box.left, bottom, box.left, box.top);
    canvas.setFont(Font{"arial", kTitlePoints, 400});
    canvas.setTextColour(LabelColour);
    const int padding = toPx(kTitlePaddingMm, dpi);
    // Line distance in mm; a font of 10 points would give 1.3 * 10 * 0.353, about 4.6 mm.
    const double step = kTitleLineSpacing * kTitlePoints * kMmPerPoint;
    for (size_t i = 0; i < title.lines.size(); ++i) {
        // The offset is multiplied out in mm and rounded once per line, so rounding errors do not
        // add up down the block.
        canvas.drawText(box.left + padding,
                        box.top + padding + toPx(static_cast<double>(i) * step, dpi),
                        title.lines[i]);
    }
    canvas.setFont(previousFont);
    canvas.setPen(previousPen);
}

std::string PosterSheetCount(FilesContext& state, const ExportOptions& options) {
    std::array<bool, kLayerCount> layers{};
    ExportExtent extent;
    // The order matters: for a single page the test stops here, and the layout is not recomputed.
    if (options.sheets == PosterPaper::None || !measure(state, options, layers, extent)) {
        return {};
    }
    const ExportEnd end(state);
    PosterPlan poster;
    // The export plans its poster with the same function, so the count told here agrees with the
    // pages it makes.
    const ExportResult planned = planPoster(state, options, extent, layers, poster);
    return planned.status == ExportStatus::Done ? SheetCountText(poster) : std::string();
}

ExportResult ExportLayout(FilesContext& state, const ExportOptions& options,
                          const std::string& date, ExportSurface& surface) {
    std::array<bool, kLayerCount> layers{};
    ExportExtent extent;
    // Placed once, as the layout stands; the pages then only project it.
    if (!measure(state, options, layers, extent)) {
        return {ExportStatus::NoPieces, {}};
    }
    // Created only once measure has succeeded; without track the layout was not recomputed and the
    // window needs no fresh drawing.
    const ExportEnd end(state);
    // One job for the whole export: each tile and sheet gets the same pointer, or null when names
    // are not wanted.
    LabelJob labels{layers, std::nullopt};
    LabelJob* wanted = options.labels ? &labels : nullptr;
    ExportResult result = options.sheets != PosterPaper::None
                              ? exportPoster(state, options, date, extent, layers, surface, wanted)
                              : exportPage(state, options, date, extent, layers, surface, wanted);
    // There is no placement when names were not wanted or the size was refused before any picture
    // was drawn; the count then stays 0.
    if (labels.placement) {
        result.labelsLeftOut = labels.placement->skipped;
    }
    return result;
}

std::string LabelsLeftOutText(const ExportResult& result) {
    if (result.labelsLeftOut == 0) {
        return {};
    }
    // One name has a sentence of its own, because the pronoun changes along with the noun.
    return result.labelsLeftOut == 1
               ? std::string("1 piece name left out where it would overlap")
               : FormatText("%zu piece names left out where they would overlap",
                            result.labelsLeftOut);
}

std::string ExportProblem(const ExportResult& result, const std::string& path) {
    switch (result.status) {
    // Done has no message and falls through to the empty string at the end.
    case ExportStatus::Done:
        break;
    case ExportStatus::NoPieces:
        return FormatText("Nothing to export to %s: the chosen layers hold no track", path.c_str());
    case ExportStatus::TooLarge: {
        // A lower resolution helps only a PNG, whose size is given in pixels. Sizes in mm or
        // sheets do not depend on it, so for them only the scale is suggested.
        const bool inPixels = result.size.find("pixels") != std::string::npos;
        return FormatText(inPixels
                              ? "Cannot export %s: it would be %s; choose a smaller scale or a "
                                "lower resolution"
                              : "Cannot export %s: it would be %s; choose a smaller scale",
                          path.c_str(), result.size.c_str());
    }
    }
    return {};
}
