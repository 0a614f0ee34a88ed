// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/svg_document.h"

#include <QXmlStreamReader>

namespace {

QString number(double value) {
    return QString::number(value, 'g', 10);
}

// Everything inside the generated root element but its title and description.
void copyContent(QXmlStreamReader& reader, QXmlStreamWriter& writer) {
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                break;
            }
            if (depth == 2 && (reader.name() == QLatin1String("title") ||
                               reader.name() == QLatin1String("desc"))) {
                reader.skipCurrentElement();
                --depth;
                break;
            }
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                writer.writeAttribute(attribute.qualifiedName().toString(),
                                      attribute.value().toString());
            }
            break;
        case QXmlStreamReader::EndElement:
            if (depth > 1) {
                writer.writeEndElement();
            }
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (depth > 1 && !reader.isWhitespace()) {
                writer.writeCharacters(reader.text().toString());
            }
            break;
        default:
            break;
        }
    }
}

} // namespace

SvgDocument::SvgDocument(double widthMm, double heightMm, const QString& title) : writer_(&bytes_) {
    writer_.setAutoFormatting(true);
    writer_.writeStartDocument();
    writer_.writeStartElement(QStringLiteral("svg"));
    writer_.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/2000/svg"));
    writer_.writeAttribute(QStringLiteral("xmlns:xlink"),
                           QStringLiteral("http://www.w3.org/1999/xlink"));
    writer_.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    writer_.writeAttribute(QStringLiteral("width"), number(widthMm) + QStringLiteral("mm"));
    writer_.writeAttribute(QStringLiteral("height"), number(heightMm) + QStringLiteral("mm"));
    writer_.writeAttribute(QStringLiteral("viewBox"),
                           QStringLiteral("0 0 %1 %2").arg(number(widthMm), number(heightMm)));
    writer_.writeTextElement(QStringLiteral("title"), title);
    writer_.writeEmptyElement(QStringLiteral("rect"));
    writer_.writeAttribute(QStringLiteral("id"), QStringLiteral("paper"));
    writer_.writeAttribute(QStringLiteral("width"), number(widthMm));
    writer_.writeAttribute(QStringLiteral("height"), number(heightMm));
    writer_.writeAttribute(QStringLiteral("fill"), QStringLiteral("white"));
}

void SvgDocument::beginGroup(const QString& id) {
    writer_.writeStartElement(QStringLiteral("g"));
    writer_.writeAttribute(QStringLiteral("id"), id);
}

void SvgDocument::endGroup() {
    writer_.writeEndElement();
}

void SvgDocument::addPart(const QRect& box, int dpi, const QByteArray& generated) {
    const QString clip = QStringLiteral("part-%1").arg(++parts_);
    // The clip box is taken in the part's own pixels, as the group's transform applies to it.
    writer_.writeStartElement(QStringLiteral("clipPath"));
    writer_.writeAttribute(QStringLiteral("id"), clip);
    writer_.writeEmptyElement(QStringLiteral("rect"));
    writer_.writeAttribute(QStringLiteral("width"), QString::number(box.width()));
    writer_.writeAttribute(QStringLiteral("height"), QString::number(box.height()));
    writer_.writeEndElement();

    writer_.writeStartElement(QStringLiteral("g"));
    writer_.writeAttribute(QStringLiteral("transform"), QStringLiteral("scale(%1) translate(%2 %3)")
                                                            .arg(number(25.4 / dpi))
                                                            .arg(box.left())
                                                            .arg(box.top()));
    writer_.writeAttribute(QStringLiteral("clip-path"), QStringLiteral("url(#%1)").arg(clip));
    QXmlStreamReader reader(generated);
    reader.setNamespaceProcessing(false);
    copyContent(reader, writer_);
    writer_.writeEndElement();
}

QByteArray SvgDocument::finish() {
    writer_.writeEndElement();
    writer_.writeEndDocument();
    return bytes_;
}
