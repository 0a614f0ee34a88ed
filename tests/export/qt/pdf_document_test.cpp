// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/pdf_document.h"
#include "files/files_fixture.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

class PdfDocumentTest : public FilesTest {
protected:
    // Draws the texts through a canvas as an export does, a part for each, one page apart.
    QByteArray document(const std::vector<std::string>& texts, int points = 10) {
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
                canvas.setFont(Font{"arial", static_cast<double>(points), i == 1 ? 700 : 400});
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
    static bool havePoppler() {
        return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
               !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
    }
};

// A reader finds the pages at the size asked for and every Latin-1 text as text, in either
// weight, with the characters that a PDF string has to escape; neither it nor a checker of the
// file's structure finds anything to complain about.
TEST_F(PdfDocumentTest, PagesHoldTheirTextsAsTextAtTheSizeAskedFor) {
    if (!havePoppler()) {
        GTEST_SKIP() << "poppler-utils is missing (tools/install-deps installs it)";
    }
    const QString file = QString::fromStdString(path("texts.pdf"));
    writeFile(file.toStdString(), document({"Weiche (links) 15\\30 Gr\xc3\xb6\xc3\x9f"
                                            "e",
                                            "Bogen R9 \xc2\xbd"})
                                      .toStdString());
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
    EXPECT_NE(text.find("Weiche (links) 15\\30 Gr\xc3\xb6\xc3\x9f"
                        "e"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Bogen R9 \xc2\xbd"), std::string::npos) << text;
    if (!QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()) {
        run("qpdf", {QStringLiteral("--check"), file}, errors);
    }
    EXPECT_EQ(errors, "");
}

// A character beyond Latin-1 is no text of the standard font: it is filled as its outline,
// where the PNG shows it too.
TEST_F(PdfDocumentTest, ACharacterBeyondLatin1IsFilledAsItsOutline) {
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
    // The text's box, clear of the line and the circle: (50, 300) onwards in 600 dpi pixels
    // of the part, which starts at (100, 100).
    int ink = 0;
    for (int y = 420 / 6; y < 700 / 6; ++y) {
        for (int x = 150 / 6; x < 900 / 6; ++x) {
            const QRgb p = raster.pixel(x, y);
            ink += qRed(p) > 64 && qGreen(p) < 100 && qBlue(p) < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 20);
    EXPECT_EQ(errors, "");
}

} // namespace
