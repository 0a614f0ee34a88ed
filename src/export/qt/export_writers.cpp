// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/export_writers.h"

#include "export/export_surface.h"
#include "export/model_export.h"
#include "export/parts_csv.h"
#include "export/qt/png_encoder.h"
#include "export/qt/svg_document.h"
#include "files/atomic_file.h"
#include "files/files_context.h"
#include "platform/reports.h"
#include "view/qt/qt_canvas.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace {

constexpr double kMetresPerInch = 0.0254;

QRect localRect(const PixelBox& box) {
    return QRect(0, 0, box.width, box.height);
}

// Parts are drawn through one painter, moved to each part and cut to it.
class PainterParts {
protected:
    Canvas& open(const PixelBox& box, int dpi, bool clip) {
        painter_.save();
        if (dpi != pageDpi_) {
            painter_.scale(static_cast<double>(pageDpi_) / dpi,
                           static_cast<double>(pageDpi_) / dpi);
        }
        if (box.left != 0 || box.top != 0) {
            painter_.translate(box.left, box.top);
        }
        if (clip) {
            painter_.setClipRect(localRect(box));
        }
        canvas_.emplace(painter_, dpi, localRect(box));
        if (vector_) {
            canvas_->keepStrokes();
        }
        return *canvas_;
    }
    void close() {
        canvas_.reset();
        painter_.restore();
    }

    QPainter painter_;
    std::optional<QtCanvas> canvas_;
    int pageDpi_ = 0;
    bool vector_ = false;
};

class PdfSurface : public ExportSurface, PainterParts {
public:
    void begin(const ExportPage& page) override {
        buffer_.open(QIODevice::WriteOnly);
        writer_.emplace(&buffer_);
        writer_->setCreator(QStringLiteral("Ferrovel"));
        writer_->setResolution(page.dpi);
        writer_->setPageLayout(
            QPageLayout(QPageSize(QSizeF(page.widthMm, page.heightMm), QPageSize::Millimeter,
                                  QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        painter_.begin(&*writer_);
        pageDpi_ = page.dpi;
        vector_ = true;
    }
    void nextPage() override { writer_->newPage(); }
    void beginGroup(const std::string&) override {}
    void endGroup() override {}
    Canvas& openPart(const PixelBox& box, int dpi) override { return open(box, dpi, true); }
    void closePart() override { close(); }

    QByteArray finish() {
        if (painter_.isActive()) {
            painter_.end();
        }
        return buffer_.data();
    }

private:
    QBuffer buffer_;
    std::optional<QPdfWriter> writer_;
};

// White paper; the picture at the top-left corner is drawn straight into the pixels.
class PngSurface : public ExportSurface, PainterParts {
public:
    void begin(const ExportPage& page) override {
        pageDpi_ = page.dpi;
        size_ = QSize(static_cast<int>(std::lround(page.widthMm * page.dpi / 25.4)),
                      static_cast<int>(std::lround(page.heightMm * page.dpi / 25.4)));
        image_ = QImage(size_, QImage::Format_RGB32);
        if (image_.isNull()) {
            return;
        }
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
        return open(box, dpi, box.left != 0 || box.top != 0 || dpi != pageDpi_);
    }
    void closePart() override { close(); }

    std::optional<QByteArray> finish() {
        if (!painter_.isActive()) {
            return std::nullopt;
        }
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

// Passes the primitives on to the canvas of a part and, every so many of them, has the
// surface start the next stretch of the part.
class StretchCanvas : public Canvas {
public:
    StretchCanvas(Canvas& inner, std::function<void()> nextStretch)
        : inner_(inner), nextStretch_(std::move(nextStretch)) {}

    void drawLine(int x1, int y1, int x2, int y2) override {
        before();
        inner_.drawLine(x1, y1, x2, y2);
    }
    void drawArc(const WinRect& box, int x1, int y1, int x2, int y2) override {
        before();
        inner_.drawArc(box, x1, y1, x2, y2);
    }
    void drawEllipse(const WinRect& box) override {
        before();
        inner_.drawEllipse(box);
    }
    void drawText(int x, int y, const std::string& text) override {
        before();
        inner_.drawText(x, y, text);
    }
    TextExtent textExtent(const std::string& text) override {
        pass();
        return inner_.textExtent(text);
    }
    int dpiY() const override { return inner_.dpiY(); }
    bool mayShow(int left, int top, int right, int bottom) const override {
        return inner_.mayShow(left, top, right, bottom);
    }

private:
    // A generator holds everything it draws until it ends: a stretch of this many primitives
    // keeps that to a few MB, however large the plan.
    static constexpr int kPrimitivesPerStretch = 8192;

    void before() {
        if (++drawn_ > kPrimitivesPerStretch) {
            nextStretch_();
            drawn_ = 1;
        }
        pass();
    }
    // The inner canvas draws with this one's pen and font; a font passed on again would be
    // looked up again.
    void pass() {
        inner_.setPen(pen());
        inner_.setTextColour(textColour());
        if (fontSelection() != fontPassed_) {
            inner_.setFont(font());
            fontPassed_ = fontSelection();
        }
    }

    Canvas& inner_;
    std::function<void()> nextStretch_;
    int drawn_ = 0;
    unsigned fontPassed_ = 0;
};

// Each part goes through generators of its own, one for each stretch of its drawing, and
// becomes one named group of the document, which goes to the sink as it is made.
class SvgSurface : public ExportSurface {
public:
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
        box_ = box;
        dpi_ = dpi;
        document_->beginPart(QRect(box.left, box.top, box.width, box.height), dpi);
        startGenerator();
        canvas_.emplace(painter_, dpi_, localRect(box));
        canvas_->keepStrokes();
        stretch_.emplace(*canvas_, [this] { nextStretch(); });
        return *stretch_;
    }
    void closePart() override {
        stretch_.reset();
        canvas_.reset();
        endGenerator();
        document_->endPart();
    }

    void finish() {
        if (document_) {
            document_->finish();
        }
    }

private:
    void startGenerator() {
        part_.clear();
        buffer_.setBuffer(&part_);
        buffer_.open(QIODevice::WriteOnly);
        generator_ = std::make_unique<QSvgGenerator>();
        generator_->setOutputDevice(&buffer_);
        generator_->setResolution(dpi_);
        generator_->setSize(QSize(box_.width, box_.height));
        generator_->setViewBox(QRect(0, 0, box_.width, box_.height));
        painter_.begin(generator_.get());
    }
    void endGenerator() {
        painter_.end();
        generator_.reset();
        buffer_.close();
        document_->addStretch(part_);
    }
    // The next generator starts in the state that the canvas left the last one in.
    void nextStretch() {
        const QPen pen = painter_.pen();
        const QBrush brush = painter_.brush();
        const QFont font = painter_.font();
        const QTransform transform = painter_.transform();
        const Qt::BGMode background = painter_.backgroundMode();
        const QPainter::RenderHints hints = painter_.renderHints();
        endGenerator();
        startGenerator();
        painter_.setRenderHints(hints);
        painter_.setBackgroundMode(background);
        painter_.setTransform(transform);
        painter_.setFont(font);
        painter_.setBrush(brush);
        painter_.setPen(pen);
    }

    std::string title_;
    SvgDocument::Sink sink_;
    std::optional<SvgDocument> document_;
    int dpi_ = 0;
    PixelBox box_;
    QByteArray part_;
    QBuffer buffer_;
    std::unique_ptr<QSvgGenerator> generator_;
    QPainter painter_;
    std::optional<QtCanvas> canvas_;
    std::optional<StretchCanvas> stretch_;
};

std::string layoutTitle(const FilesContext& state) {
    const std::string& path = state.LayoutFileName;
    const size_t cut = path.find_last_of("/\\");
    return path.empty() ? "(untitled)" : cut == std::string::npos ? path : path.substr(cut + 1);
}

} // namespace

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
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

namespace {

// The drawing goes into the file as it is made, so that a plan of any size needs no more
// memory than a stretch of it.
std::string WriteSvgFile(FilesContext& state, const ExportOptions& options,
                         const std::string& path) {
    // The file is made at the first piece, so that a plan refused before it is drawn leaves no
    // trace and gives the plan's own reason.
    AtomicFile file;
    bool opened = false;
    bool written = true;
    const auto put = [&](std::string_view piece) {
        if (!opened) {
            opened = true;
            written = file.open(path);
        }
        written = written && file.write(piece);
    };
    SvgSurface surface(layoutTitle(state), [&put](QByteArrayView piece) {
        put(std::string_view(piece.data(), static_cast<size_t>(piece.size())));
    });
    const ExportResult result = ExportLayout(state, options, ExportDate(), surface);
    if (result.status != ExportStatus::Done) {
        return ExportProblem(result, path);
    }
    surface.finish();
    put({});
    if (!written || !file.commit()) {
        return FormatText("Cannot write %s\n%s", path.c_str(),
                          WriteFailureReason(path, file.failure()).c_str());
    }
    return {};
}

} // namespace

std::string WriteExportFile(FilesContext& state, const ExportOptions& options,
                            const std::string& path) {
    if (options.format == ExportFormat::Svg) {
        return WriteSvgFile(state, options, path);
    }
    if (IsModelFormat(options.format)) {
        return WriteModelFile(state, options, path);
    }
    const ExportBytes file = ExportFileBytes(state, options, ExportDate());
    if (file.result.status != ExportStatus::Done) {
        return ExportProblem(file.result, path);
    }
    WriteFailure failure;
    if (WriteFileAtomically(
            path, std::string_view(file.bytes.constData(), static_cast<size_t>(file.bytes.size())),
            &failure) != WriteResult::Written) {
        return FormatText("Cannot write %s\n%s", path.c_str(),
                          WriteFailureReason(path, failure).c_str());
    }
    return {};
}
