#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QXmlStreamWriter>

// An SVG document in mm whose content is made of the documents that a generator wrote for each
// part of the page: every part becomes a group with its id, moved to its place and cut to its
// box, so that drawing programs list the parts by name.
class SvgDocument {
public:
    // dpi is the resolution the parts were drawn at, in pixels per inch.
    SvgDocument(double widthMm, double heightMm, int dpi, const QString& title);

    void addPart(const QString& id, const QRect& box, const QByteArray& generated);
    QByteArray finish();

private:
    QByteArray bytes_;
    QXmlStreamWriter writer_;
};
