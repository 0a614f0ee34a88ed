// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/file_names.h"

#include <gtest/gtest.h>

namespace {

// Converts between Qt names and byte paths, and turns such bytes into text for display. A path
// must keep bytes that are not valid UTF-8, such as %E9, and characters like # and ? that have a
// meaning in a URL.
TEST(FileNames, PathsKeepTheirBytes) {
    const std::pair<QUrl, std::string> urls[] = {
        {QUrl::fromEncoded("file:///tmp/caf%E9.lot"), "/tmp/caf\xe9.lot"},
        {QUrl::fromLocalFile(QString::fromUtf8("/tmp/a b/caf\xc3\xa9#?.lot")),
         "/tmp/a b/caf\xc3\xa9#?.lot"},
        {QUrl::fromLocalFile(QStringLiteral("/tmp/100%.lot")), "/tmp/100%.lot"},
    };
    for (const auto& [url, path] : urls) {
        EXPECT_EQ(PathFromUrl(url), path) << url.toString().toStdString();
    }
    EXPECT_EQ(PathFromQt(QString::fromUtf8("/tmp/caf\xc3\xa9.lot")), "/tmp/caf\xc3\xa9.lot");
    EXPECT_EQ(PathToQt("/tmp/caf\xc3\xa9.lot"), QString::fromUtf8("/tmp/caf\xc3\xa9.lot"));
}

// The byte E9 on its own is not valid UTF-8, so it is read as Latin-1 and gives the same letter as
// the UTF-8 pair C3 A9.
TEST(FileNames, TextThatIsNotUtf8IsShownAsLatin1) {
    const QString cafe = QString::fromUtf8("caf\xc3\xa9");
    EXPECT_EQ(DisplayText("caf\xc3\xa9"), cafe);
    EXPECT_EQ(DisplayText("caf\xe9"), cafe);
    EXPECT_EQ(DisplayText("Cannot save layout /tmp/caf\xe9.lot"),
              QStringLiteral("Cannot save layout /tmp/") + cafe + QStringLiteral(".lot"));
    EXPECT_EQ(DisplayText(""), QString());
}

} // namespace
