// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/svg_document.h"

namespace {

QByteArray number(double value) {
    return QByteArray::number(value, 'g', 10);
}

// The drawing inside the generated root element, after its title and description: the
// generator escapes what it writes, so the elements are taken over as they are.
QByteArrayView contentOf(const QByteArray& generated) {
    qsizetype start = generated.indexOf("</desc>");
    if (start >= 0) {
        start += 7;
    } else {
        start = generated.indexOf("<svg");
        start = start < 0 ? -1 : generated.indexOf('>', start);
        if (start < 0) {
            return {};
        }
        ++start;
    }
    const qsizetype end = generated.lastIndexOf("</svg>");
    if (end < start) {
        return {};
    }
    return QByteArrayView(generated).sliced(start, end - start);
}

} // namespace

SvgDocument::SvgDocument(double widthMm, double heightMm, const QString& title) {
    const QByteArray w = number(widthMm);
    const QByteArray h = number(heightMm);
    bytes_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" "
             "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"" +
             w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + ' ' + h + "\">\n<title>" +
             title.toHtmlEscaped().toUtf8() + "</title>\n<rect id=\"paper\" width=\"" + w +
             "\" height=\"" + h + "\" fill=\"white\"/>\n";
}

void SvgDocument::beginGroup(const QString& id) {
    bytes_ += "<g id=\"" + id.toUtf8() + "\">\n";
}

void SvgDocument::endGroup() {
    bytes_ += "</g>\n";
}

void SvgDocument::addPart(const QRect& box, int dpi, const QByteArray& generated) {
    const QByteArray clip = "part-" + QByteArray::number(++parts_);
    // The clip box is taken in the part's own pixels, as the group's transform applies to it.
    bytes_ += "<clipPath id=\"" + clip + "\"><rect width=\"" + QByteArray::number(box.width()) +
              "\" height=\"" + QByteArray::number(box.height()) + "\"/></clipPath>\n";
    bytes_ += "<g transform=\"scale(" + number(25.4 / dpi) + ") translate(" +
              QByteArray::number(box.left()) + ' ' + QByteArray::number(box.top()) +
              ")\" clip-path=\"url(#" + clip + ")\">";
    bytes_ += contentOf(generated);
    bytes_ += "</g>\n";
}

QByteArray SvgDocument::finish() {
    return bytes_ + "</svg>\n";
}
