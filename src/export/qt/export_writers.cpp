// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/export_writers.h"

#include "export/export_surface.h"
#include "export/model_export.h"
#include "export/parts_csv.h"
#include "export/qt/pdf_document.h"
#include "export/qt/pdf_strokes.h"
#include "export/qt/png_encoder.h"
#include "export/qt/svg_document.h"
#include "files/atomic_file.h"
#include "files/files_context.h"
#include "platform/reports.h"
#include "view/qt/qt_canvas.h"

#include <QDate>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace {

// Turns an export into bytes or a file in the chosen format. For PDF, SVG and PNG, ExportLayout
// draws on a surface made here: it begins a page, then opens and closes parts, and the surface
// passes the strokes to a document or an image. The caller then calls finish to get the end of the
// output. Parts lists and models skip the surfaces. SVG and model files are written piece by
// piece, while the other formats are completed in memory before their file is written.
constexpr double kMetresPerInch = 0.0254;

QRect localRect(const PixelBox& box) {
    return QRect(0, 0, box.width, box.height);
}

// Parts are drawn through one painter, moved to each part and cut to it.
class PainterParts {
protected:
    // Each open needs its close, which undoes the scale, shift and clip made here. Only one part
    // can be open at a time, since there is a single canvas.
    Canvas& open(const PixelBox& box, int dpi, bool clip) {
        painter_.save();
        if (dpi != pageDpi_) {
            // Scaling comes before the shift, so the box's offset counts in the part's own pixels.
            // On a 300 dpi page a 75 dpi part is scaled by 4, and a left of 100 lands at page
            // pixel 400.
            painter_.scale(static_cast<double>(pageDpi_) / dpi,
                           static_cast<double>(pageDpi_) / dpi);
        }
        if (box.left != 0 || box.top != 0) {
            painter_.translate(box.left, box.top);
        }
        if (clip) {
            // Set after the shift, so the rectangle starts at 0, 0 like the canvas.
            painter_.setClipRect(localRect(box));
        }
        canvas_.emplace(painter_, dpi, localRect(box));
        return *canvas_;
    }
    void close() {
        // The canvas draws through the painter, so it goes before the painter's state is taken
        // back.
        canvas_.reset();
        painter_.restore();
    }

    QPainter painter_;
    std::optional<QtCanvas> canvas_;
    int pageDpi_ = 0;
};

// A canvas whose strokes and texts go to a writer of their own; it takes a painter, which that
// drawing never reaches.
class SinkCanvas {
public:
    Canvas& open(VectorSink& sink, const PixelBox& box, int dpi) {
        canvas_.emplace(painter_, dpi, localRect(box));
        canvas_->drawInto(sink);
        return *canvas_;
    }
    void close() { canvas_.reset(); }

private:
    // Must stay declared before painter_: members are destroyed in reverse order, so the painter
    // lets go of the image before the image is gone.
    QImage unused_{1, 1, QImage::Format_RGB32};
    QPainter painter_{&unused_};
    std::optional<QtCanvas> canvas_;
};

// Each part's drawing goes through the strokes' filter into the document as the canvas draws it.
class PdfSurface : public ExportSurface {
public:
    void begin(const ExportPage& page) override {
        document_.emplace(page.widthMm, page.heightMm);
        // The strokes write into the document, so the document is made first; the members below
        // keep that order too, which lets strokes_ be destroyed before it.
        strokes_.emplace(*document_);
    }
    void nextPage() override {
        document_->newPage();
        strokes_->newPage();
    }
    void beginGroup(const std::string&) override {}
    void endGroup() override {}
    Canvas& openPart(const PixelBox& box, int dpi) override {
        // The document and the strokes get the part's place on the page, while the canvas gets
        // only its size and draws from 0, 0.
        const QRect area(box.left, box.top, box.width, box.height);
        document_->beginPart(area, dpi);
        strokes_->startPart(area, dpi);
        return canvas_.open(*strokes_, box, dpi);
    }
    void closePart() override {
        canvas_.close();
        document_->endPart();
    }

    // Empty when the drawing was refused before begin made a document.
    QByteArray finish() { return document_ ? document_->finish() : QByteArray(); }

private:
    std::optional<PdfDocument> document_;
    std::optional<PdfStrokes> strokes_;
    SinkCanvas canvas_;
};

// White paper; the picture at the top-left corner is drawn straight into the pixels.
class PngSurface : public ExportSurface, PainterParts {
public:
    void begin(const ExportPage& page) override {
        pageDpi_ = page.dpi;
        // 210 x 297 mm at 300 dpi becomes 2480 x 3508 pixels. The size is kept apart from the
        // image so that it can still be told when the image could not be made.
        size_ = QSize(static_cast<int>(std::lround(page.widthMm * page.dpi / 25.4)),
                      static_cast<int>(std::lround(page.heightMm * page.dpi / 25.4)));
        image_ = QImage(size_, QImage::Format_RGB32);
        if (image_.isNull()) {
            // The painter is left inactive, and finish takes that as the sign of failure.
            return;
        }
        // PNG resolution is counted per metre: 300 dpi gives 11811 dots.
        const int dotsPerMetre = static_cast<int>(std::lround(page.dpi / kMetresPerInch));
        image_.setDotsPerMeterX(dotsPerMetre);
        image_.setDotsPerMeterY(dotsPerMetre);
        image_.fill(Qt::white);
        painter_.begin(&image_);
    }
    void nextPage() override {}
    void beginGroup(const std::string&) override {}
    void endGroup() override {}
    Canvas& openPart(const PixelBox& box, int dpi) override {
        // A part at the page's corner in the page's own resolution needs no shift, scale or clip;
        // the image's edge is its only bound.
        return open(box, dpi, box.left != 0 || box.top != 0 || dpi != pageDpi_);
    }
    void closePart() override { close(); }

    std::optional<QByteArray> finish() {
        if (!painter_.isActive()) {
            return std::nullopt;
        }
        // The painter has to end before the image is encoded, and before the surface goes: image_
        // is destroyed earlier than the painter in the base class.
        painter_.end();
        QByteArray bytes = EncodePng(image_);
        if (bytes.isEmpty()) {
            return std::nullopt;
        }
        return bytes;
    }
    QSize size() const { return size_; }

private:
    QSize size_;
    QImage image_;
};

// Each part's drawing is written into the document as the canvas draws it, which goes to the
// sink as it is made.
class SvgSurface : public ExportSurface {
public:
    // The sink is only stored here; it gets nothing until begin makes the document.
    SvgSurface(const std::string& title, SvgDocument::Sink sink)
        : title_(title), sink_(std::move(sink)) {}

    void begin(const ExportPage& page) override {
        document_.emplace(sink_, page.widthMm, page.heightMm, QString::fromStdString(title_));
    }
    void nextPage() override {}
    void beginGroup(const std::string& id) override {
        document_->beginGroup(QString::fromStdString(id));
    }
    void endGroup() override { document_->endGroup(); }
    Canvas& openPart(const PixelBox& box, int dpi) override {
        document_->beginPart(QRect(box.left, box.top, box.width, box.height), dpi);
        return canvas_.open(*document_, box, dpi);
    }
    void closePart() override {
        canvas_.close();
        document_->endPart();
    }

    void finish() {
        // Without begin there is no document to close, and the sink gets nothing.
        if (document_) {
            document_->finish();
        }
    }

private:
    std::string title_;
    SvgDocument::Sink sink_;
    std::optional<SvgDocument> document_;
    SinkCanvas canvas_;
};

std::string layoutTitle(const FilesContext& state) {
    const std::string& path = state.LayoutFileName;
    // Either kind of slash ends the folder part, whatever the platform: "plans/yard" gives "yard".
    const size_t cut = path.find_last_of("/\\");
    return path.empty() ? "(untitled)" : cut == std::string::npos ? path : path.substr(cut + 1);
}

} // namespace

// The bytes may hold a partial document when the result is not Done, so callers look at the result
// first. The date is used only by the drawn formats.
ExportBytes ExportFileBytes(FilesContext& state, const ExportOptions& options,
                            const std::string& date) {
    ExportBytes out;
    switch (options.format) {
    case ExportFormat::Csv:
        out.bytes = QByteArray::fromStdString(PartsListCsv(state));
        break;
    case ExportFormat::Glb:
    case ExportFormat::Stl:
        out.result = ExportModel(state, options, [&out](std::string_view piece) {
            out.bytes.append(piece.data(), static_cast<qsizetype>(piece.size()));
            return true;
        });
        break;
    case ExportFormat::Pdf: {
        PdfSurface surface;
        out.result = ExportLayout(state, options, date, surface);
        out.bytes = surface.finish();
        break;
    }
    case ExportFormat::Svg: {
        SvgSurface surface(layoutTitle(state),
                           [&out](QByteArrayView piece) { out.bytes.append(piece); });
        out.result = ExportLayout(state, options, date, surface);
        surface.finish();
        break;
    }
    case ExportFormat::Png: {
        PngSurface surface;
        out.result = ExportLayout(state, options, date, surface);
        const std::optional<QByteArray> bytes = surface.finish();
        // A plan that was refused also has no image, so the status is tested first to keep its own
        // reason.
        if (out.result.status == ExportStatus::Done && !bytes) {
            // The allocation of the image failed: too large for this machine.
            out.result = {
                ExportStatus::TooLarge,
                FormatText("%d x %d pixels", surface.size().width(), surface.size().height())};
        }
        out.bytes = bytes.value_or(QByteArray());
        break;
    }
    }
    return out;
}

std::string ExportDate() {
    // The local date with the year first, as in 2001-02-03.
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

namespace {

// The drawing goes into the file as it is made, so that a plan of any size needs no more
// memory than a stretch of it.
std::string WriteSvgFile(FilesContext& state, const ExportOptions& options, const std::string& path,
                         ExportResult& result) {
    // The file is made at the first piece, so that a plan refused before it is drawn leaves no
    // trace and gives the plan's own reason.
    AtomicFile file;
    bool opened = false;
    bool written = true;
    const auto put = [&](std::string_view piece) {
        // Opening is tried once. If it or a write fails, written stays false and the remaining
        // pieces are dropped, while the drawing itself runs on to its end.
        if (!opened) {
            opened = true;
            written = file.open(path);
        }
        written = written && file.write(piece);
    };
    SvgSurface surface(layoutTitle(state), [&put](QByteArrayView piece) {
        put(std::string_view(piece.data(), static_cast<size_t>(piece.size())));
    });
    result = ExportLayout(state, options, ExportDate(), surface);
    if (result.status != ExportStatus::Done) {
        return ExportProblem(result, path);
    }
    surface.finish();
    // An empty piece opens the file if nothing has done so yet, so that commit has a file to work
    // on.
    put({});
    if (!written || !file.commit()) {
        return FormatText("Cannot write %s\n%s", path.c_str(),
                          WriteFailureReason(path, file.failure()).c_str());
    }
    return {};
}

} // namespace

std::string WriteExportFile(FilesContext& state, const ExportOptions& options,
                            const std::string& path, ExportResult* result) {
    ExportResult unused;
    // Callers that do not want the result pass null, and the code below can then set it without
    // asking.
    ExportResult& drawn = result ? *result : unused;
    if (options.format == ExportFormat::Svg) {
        return WriteSvgFile(state, options, path, drawn);
    }
    if (IsModelFormat(options.format)) {
        return WriteModelFile(state, options, path);
    }
    const ExportBytes file = ExportFileBytes(state, options, ExportDate());
    drawn = file.result;
    if (file.result.status != ExportStatus::Done) {
        return ExportProblem(file.result, path);
    }
    WriteFailure failure;
    // The old file is not touched until all the bytes exist and the drawing has succeeded.
    if (WriteFileAtomically(
            path, std::string_view(file.bytes.constData(), static_cast<size_t>(file.bytes.size())),
            &failure) != WriteResult::Written) {
        return FormatText("Cannot write %s\n%s", path.c_str(),
                          WriteFailureReason(path, failure).c_str());
    }
    return {};
}
