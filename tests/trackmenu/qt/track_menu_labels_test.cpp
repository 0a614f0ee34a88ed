// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "library/library_file.h"
#include "support/fake_platform.h"
#include "trackmenu/track_menu.h"
#include "view/qt/qt_canvas.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every library that the program ships.
std::vector<fs::path> shippedLibraries() {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(FERROVEL_RESOURCES)) {
        // The comparison is exact, so an extension in other letter case would not be picked up.
        if (entry.is_regular_file() && entry.path().extension() == ".trk") {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Draws through a real canvas, so that the names have the pane's own sizes, and keeps the
// names' boxes and every point that the icons' lines and arcs pass through.
class ShapeCanvas : public Canvas {
public:
    // Only a reference is kept, so the real canvas must outlive this one.
    explicit ShapeCanvas(Canvas& real) : real(real) {}

    void drawLine(int x1, int y1, int x2, int y2) override {
        // Two samples per pixel of the longer side leave no gap that a name could slip through: a
        // 10 pixel line gets 21 steps of under half a pixel. The added 1 avoids a division by zero
        // for a line of no length.
        const int steps = 2 * std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1;
        for (int i = 0; i <= steps; ++i) {
            points.emplace_back(x1 + (x2 - x1) * double(i) / steps,
                                y1 + (y2 - y1) * double(i) / steps);
        }
    }
    void drawArc(const WinRect& box, int x1, int y1, int x2, int y2) override {
        const double cx = (box.left + box.right) / 2.0;
        const double cy = (box.top + box.bottom) / 2.0;
        const double rx = std::abs(box.right - box.left) / 2.0;
        const double ry = std::abs(box.bottom - box.top) / 2.0;
        // Screen y grows downwards, so it is flipped here and again when points are stored; angles
        // then run counterclockwise.
        const double from = std::atan2(cy - y1, x1 - cx);
        double span = std::fmod(std::atan2(cy - y2, x2 - cx) - from, 2 * std::numbers::pi);
        // fmod keeps the sign, so a whole turn is added to bring the span above 0. A start at 90
        // degrees and an end at 0 gives 270, and equal start and end points give a full turn.
        if (span <= 0) {
            span += 2 * std::numbers::pi;
        }
        for (int i = 0; i <= 720; ++i) {
            const double t = from + span * i / 720;
            points.emplace_back(cx + rx * std::cos(t), cy - ry * std::sin(t));
        }
    }
    void drawEllipse(const WinRect& box) override {
        // The same start and end point makes drawArc go all the way round.
        drawArc(box, box.right, (box.top + box.bottom) / 2, box.right, (box.top + box.bottom) / 2);
    }
    void drawText(int x, int y, const std::string& text) override {
        const TextExtent extent = textExtent(text);
        // The given point is taken as the top left corner of the text.
        names.push_back({text, QRectF(x, y, extent.width, extent.height)});
    }
    TextExtent textExtent(const std::string& text) override {
        // The font is selected on this canvas, so it has to be handed to the real one before
        // measuring.
        real.setFont(font());
        return real.textExtent(text);
    }
    int dpiY() const override { return real.dpiY(); }

    struct Name {
        std::string text;
        QRectF box;
    };
    Canvas& real;
    std::vector<Name> names;
    std::vector<QPointF> points;
};

TEST(TrackMenuNames, NoNameRunsIntoAPieceOrAnotherNameInAnyShippedLibrary) {
    const std::vector<fs::path> libraries = shippedLibraries();
    // Without this check, finding no library would let the test pass with nothing examined.
    ASSERT_FALSE(libraries.empty());
    QImage image(400, 400, QImage::Format_RGB32);
    // The painter serves to measure text; ShapeCanvas keeps the shapes and does not pass them on.
    // It is declared after the image, so it is destroyed first, as Qt requires.
    QPainter painter(&image);
    QtCanvas real(painter, 96, image.rect());
    for (const fs::path& library : libraries) {
        FakePlatform platform;
        AppState state{platform};
        ASSERT_EQ(LoadTrackLibrary(state, library.string()), LibraryRead) << library;
        // A count of 1 means that the table holds nothing but its END row.
        ASSERT_GT(state.library.TrackTypeCount, 1) << library;
        ShapeCanvas canvas(real);
        PaintTrackMenu(canvas, state, 96, 96, 300, 32000, true);
        for (std::size_t i = 0; i < canvas.names.size(); ++i) {
            const ShapeCanvas::Name& name = canvas.names[i];
            // The cell's outer pixels are the font's leading, which a neighbour may touch.
            const QRectF letters = name.box.adjusted(1, 1, -1, -1);
            for (const QPointF& point : canvas.points) {
                // ASSERT stops at the first hit, since one overlapping icon could otherwise report
                // hundreds of points.
                ASSERT_FALSE(letters.contains(point)) << library.filename() << ": " << name.text
                                                      << " at " << point.x() << "," << point.y();
            }
            // Starting at i + 1 compares each pair once and no name with itself. The full boxes
            // are used here; sharing just an edge does not count as intersecting.
            for (std::size_t j = i + 1; j < canvas.names.size(); ++j) {
                EXPECT_FALSE(name.box.intersects(canvas.names[j].box))
                    << library.filename() << ": " << name.text << " and " << canvas.names[j].text;
            }
        }
    }
}

} // namespace
