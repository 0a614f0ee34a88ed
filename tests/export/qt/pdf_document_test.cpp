// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/pdf_document.h"
#include "files/files_fixture.h"
#include "view/qt/qt_font.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

class PdfDocumentTest : public FilesTest {
protected:
    // Draws the texts through a canvas as an export does, a part for each, one page apart.
    QByteArray document(const std::vector<std::string>& texts, int points = 10,
                        const char* face = "arial") {
        PdfDocument pdf(100.0, 50.0);
        QImage unused(1, 1, QImage::Format_RGB32);
        QPainter painter(&unused);
        for (size_t i = 0; i < texts.size(); ++i) {
            if (i > 0) {
                pdf.newPage();
            }
            pdf.beginPart(QRect(100, 100, 1800, 800), 600);
            {
                QtCanvas canvas(painter, 600, QRect(0, 0, 1800, 800));
                canvas.drawInto(pdf);
                canvas.setPen(Pen{{0, 0, 255}, 0});
                canvas.drawLine(0, 700, 1500, 700);
                canvas.setPen(Pen{{}, 0, PenStyle::Dotted});
                canvas.drawArc({100, 100, 300, 300}, 300, 200, 300, 200);
                canvas.setFont(Font{face, static_cast<double>(points), i == 1 ? 700 : 400});
                canvas.setTextColour({128, 0, 0});
                canvas.drawText(50, 300, texts[i]);
            }
            pdf.endPart();
        }
        return pdf.finish();
    }
    // What the tool writes on standard output; its complaints go to errors.
    std::string run(const char* program, const QStringList& arguments, std::string& errors) {
        QProcess tool;
        tool.start(QString::fromLatin1(program), arguments);
        EXPECT_TRUE(tool.waitForFinished()) << program;
        EXPECT_EQ(tool.exitCode(), 0) << program;
        errors += tool.readAllStandardError().toStdString();
        return tool.readAllStandardOutput().toStdString();
    }
    // Whether the canvas's font for the face has TrueType outlines, which the file then holds.
    static bool trueType(const char* face) {
        return !QRawFont::fromFont(QtFont(Font{face, 10, 400}, 600)).fontTable("glyf").isEmpty();
    }
    static bool havePoppler() {
        return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
               !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
    }
};

// A reader finds the pages at the size asked for and every text as text, in either weight,
// with the characters that a PDF string has to escape and one beyond Latin-1; the file holds
// the glyphs of the canvas's font, and neither the reader nor a checker of the file's
// structure finds anything to complain about.
TEST_F(PdfDocumentTest, PagesHoldTheirTextsAsTextInTheCanvasFont) {
    if (!havePoppler() || !trueType("arial")) {
        GTEST_SKIP() << "poppler-utils or a TrueType sans-serif font is missing";
    }
    const QString file = QString::fromStdString(path("texts.pdf"));
    const std::string first = "Weiche (links) 15\\30 Gr\xc3\xb6\xc3\x9f"
                              "e \xce\xa9";
    writeFile(file.toStdString(), document({first, "Bogen R9 \xc2\xbd"}).toStdString());
    std::string errors;
    const QString info = QString::fromStdString(run("pdfinfo", {file}, errors));
    EXPECT_NE(info.indexOf(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), -1)
        << info.toStdString();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_NEAR(size.captured(1).toDouble(), 100.0 * kPointsPerMm, 0.01);
    EXPECT_NEAR(size.captured(2).toDouble(), 50.0 * kPointsPerMm, 0.01);
    const std::string text = run("pdftotext", {file, QStringLiteral("-")}, errors);
    EXPECT_NE(text.find(first), std::string::npos) << text;
    EXPECT_NE(text.find("Bogen R9 \xc2\xbd"), std::string::npos) << text;
    const std::string fonts = run("pdffonts", {file}, errors);
    EXPECT_EQ(QString::fromStdString(fonts).count(QStringLiteral("CID TrueType")), 2) << fonts;
    if (!QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()) {
        run("qpdf", {QStringLiteral("--check"), file}, errors);
    }
    EXPECT_EQ(errors, "");
}

// A font without TrueType outlines is set in the standard font, which every reader has: Latin-1
// stays text, and a character beyond it is filled as its outline.
TEST_F(PdfDocumentTest, AFontWithoutTrueTypeOutlinesIsSetInTheStandardFont) {
    const char* face = "Nimbus Sans";
    if (!havePoppler() || trueType(face) ||
        QRawFont::fromFont(QtFont(Font{face, 10, 400}, 600)).familyName() != QLatin1String(face)) {
        GTEST_SKIP() << "poppler-utils or a sans-serif font of other outlines is missing";
    }
    const QString file = QString::fromStdString(path("standard.pdf"));
    writeFile(file.toStdString(), document({"Weiche (links) 15\\30 Gr\xc3\xb6\xc3\x9f"
                                            "e \xce\xa9"},
                                           10, face)
                                      .toStdString());
    std::string errors;
    const std::string text = run("pdftotext", {file, QStringLiteral("-")}, errors);
    EXPECT_NE(text.find("Weiche (links) 15\\30 Gr\xc3\xb6\xc3\x9f"
                        "e"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("\xce\xa9"), std::string::npos) << text;
    EXPECT_NE(run("pdffonts", {file}, errors).find("Helvetica"), std::string::npos);
    EXPECT_EQ(errors, "");
}

// A text's glyphs leave their ink where the canvas placed them, in its colour.
TEST_F(PdfDocumentTest, ATextIsDrawnWhereTheCanvasPlacedIt) {
    if (!havePoppler()) {
        GTEST_SKIP() << "poppler-utils is missing (tools/install-deps installs it)";
    }
    const QString file = QString::fromStdString(path("outline.pdf"));
    // A large omega.
    writeFile(file.toStdString(), document({"\xce\xa9"}, 40).toStdString());
    std::string errors;
    run("pdftoppm",
        {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
         QStringLiteral("100"), file, QString::fromStdString(path("outline"))},
        errors);
    const QImage raster =
        QImage(QString::fromStdString(path("outline.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(raster.isNull());
    // The text's box: from (50, 300) on in 600 dpi pixels of the part, which starts at
    // (100, 100), about 260 pixels wide and 390 high; the page at 100 dpi is a sixth of that.
    const QRect box(20, 60, 60, 80);
    int ink = 0;
    int stray = 0;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            const QRgb p = raster.pixel(x, y);
            if (qRed(p) > 64 && qGreen(p) < 100 && qBlue(p) < 100) {
                ++(box.contains(x, y) ? ink : stray);
            }
        }
    }
    EXPECT_EQ(stray, 0);
    EXPECT_GT(ink, 20);
    EXPECT_EQ(errors, "");
}

} // namespace
