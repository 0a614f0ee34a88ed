// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>
#include <string>

// Paths stay the file system's bytes everywhere in the program; Qt sees them only here.
// A path from Qt (a file dialog) in the file system's encoding.
std::string PathFromQt(const QString& path);
// The path of a local file's URL, such as a dropped file, byte for byte from its encoded form.
std::string PathFromUrl(const QUrl& url);
// A path for Qt to open or select; a name that the file system's encoding cannot spell does
// not survive the trip, so the program never hands such a path to Qt to open.
QString PathToQt(const std::string& path);

// Text for the screen that may quote a file name: shown as UTF-8 when it is, else byte by
// byte as Latin-1, the encoding that old file names not in UTF-8 mostly use.
QString DisplayText(const std::string& text);
