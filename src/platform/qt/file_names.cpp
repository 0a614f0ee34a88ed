// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/file_names.h"

#include <QFile>
#include <QStringDecoder>

// Converts between Qt's strings and the raw bytes that the program keeps for paths. QFile's name
// encoding serves both directions, a URL is percent-decoded straight to bytes, and screen text is
// decoded separately because it need not be a path.
std::string PathFromQt(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::string PathFromUrl(const QUrl& url) {
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

QString PathToQt(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString DisplayText(const std::string& text) {
    // Stateless makes a sequence cut off at the end of the text count as an error, so that such
    // text falls back to Latin-1 too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString shown = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (utf8.hasError()) {
        shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    return shown;
}
