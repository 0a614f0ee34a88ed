// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/svg_document.h"

#include <utility>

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

// The generator's drawing is its definitions, then a group of its default state that holds
// a group for each state it drew in.
constexpr QByteArrayView kGroupEnd = "</g>\n";

// A later stretch goes on inside the first one's group of defaults; the generator defines
// nothing for what the plan draws, so its definitions are empty.
QByteArrayView afterDefaults(QByteArrayView content) {
    const qsizetype definitions = content.indexOf(QByteArrayView("</defs>\n"));
    const qsizetype defaults =
        definitions < 0 ? -1 : content.indexOf(QByteArrayView(">\n\n"), definitions);
    return defaults < 0 ? content : content.sliced(defaults + 3);
}

} // namespace

SvgDocument::SvgDocument(Sink sink, double widthMm, double heightMm, const QString& title)
    : sink_(std::move(sink)) {
    const QByteArray w = number(widthMm);
    const QByteArray h = number(heightMm);
    sink_("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" "
          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"" +
          w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + ' ' + h + "\">\n<title>" +
          title.toHtmlEscaped().toUtf8() + "</title>\n<rect id=\"paper\" width=\"" + w +
          "\" height=\"" + h + "\" fill=\"white\"/>\n");
}

void SvgDocument::beginGroup(const QString& id) {
    sink_("<g id=\"" + id.toUtf8() + "\">\n");
}

void SvgDocument::endGroup() {
    sink_(kGroupEnd);
}

void SvgDocument::beginPart(const QRect& box, int dpi) {
    const QByteArray clip = "part-" + QByteArray::number(++parts_);
    stretches_ = 0;
    // The clip box is taken in the part's own pixels, as the group's transform applies to it.
    sink_("<clipPath id=\"" + clip + "\"><rect width=\"" + QByteArray::number(box.width()) +
          "\" height=\"" + QByteArray::number(box.height()) + "\"/></clipPath>\n" +
          "<g transform=\"scale(" + number(25.4 / dpi) + ") translate(" +
          QByteArray::number(box.left()) + ' ' + QByteArray::number(box.top()) +
          ")\" clip-path=\"url(#" + clip + ")\">");
}

void SvgDocument::addStretch(const QByteArray& generated) {
    QByteArrayView content = contentOf(generated);
    if (stretches_++ > 0) {
        // As the generator parts two states of one stretch.
        sink_("\n");
        content = afterDefaults(content);
    }
    // The group of defaults stays open for the next stretch.
    defaultsOpen_ = content.endsWith(kGroupEnd);
    if (defaultsOpen_) {
        content.chop(kGroupEnd.size());
    }
    sink_(content);
}

void SvgDocument::endPart() {
    if (defaultsOpen_) {
        sink_(kGroupEnd);
    }
    defaultsOpen_ = false;
    sink_(kGroupEnd);
}

void SvgDocument::finish() {
    sink_("</svg>\n");
}
