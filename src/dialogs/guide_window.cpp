// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/guide_window.h"

#include "platform/file_search.h"
#include "platform/qt/file_names.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Finds the guide file in the data directories and shows it, whole or cut down to one section, in
// a modeless window. ShowGuide() locates the file first, then gets a window from guideWindow(),
// loads the text and brings the window forward. The two kinds of window differ by object name, so
// both can be open at once under the same owner. The text is loaded again on every successful
// call, also into a window that already exists.
const QString kGuideName = QStringLiteral("guide.md");

// The object name is the key: a direct child of owner with that name is returned as it is, keeping
// its size and title. Closing the window merely hides it, since delete-on-close is not set, so a
// later call finds it again; owner deletes it in the end.
QDialog* guideWindow(QWidget* owner, const QString& name, const QString& title) {
    if (auto* open = owner->findChild<QDialog*>(name, Qt::FindDirectChildrenOnly)) {
        return open;
    }
    auto* window = new QDialog(owner);
    window->setObjectName(name);
    window->setWindowTitle(title);
    window->setModal(false);
    auto* browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("GuideText"));
    browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    const QSize room = owner->size();
    // Three fifths of the owner's width and four fifths of its height, but at least 480 by 400: an
    // owner of 1000 by 700 gives 600 by 560, one of 600 by 400 gives 480 by 400.
    window->resize(std::max(480, room.width() * 3 / 5), std::max(400, room.height() * 4 / 5));
    return window;
}

} // namespace

// The first directory with a match wins, so the order of DataDirectories() decides between several
// copies.
std::optional<QString> FindGuideFile() {
    for (const std::string& directory : DataDirectories()) {
        if (auto found = FindFileIn(directory, PathFromQt(kGuideName))) {
            return PathToQt(*found);
        }
    }
    return std::nullopt;
}

QString KeysAndMouseSection(const QString& markdown) {
    static const QRegularExpression heading(QStringLiteral("^## +Keys and mouse *$"),
                                            QRegularExpression::MultilineOption |
                                                QRegularExpression::CaseInsensitiveOption);
    // The blank after the two hashes keeps deeper headings such as "### Zoom" from ending the
    // section.
    static const QRegularExpression nextHeading(QStringLiteral("^## "),
                                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch start = heading.match(markdown);
    if (!start.hasMatch()) {
        return {};
    }
    // The search begins behind the found heading; from its start, the heading would match itself
    // and the section would be empty. With the heading at 100 and the next one at 400, the result
    // is the 300 characters from 100 on; without a next one it runs to the end of the text.
    const QRegularExpressionMatch end = nextHeading.match(markdown, start.capturedEnd());
    const qsizetype stop = end.hasMatch() ? end.capturedStart() : markdown.size();
    return markdown.mid(start.capturedStart(), stop - start.capturedStart()).trimmed();
}

bool ShowGuide(QWidget* owner, bool keysOnly) {
    const std::optional<QString> path = FindGuideFile();
    if (!path) {
        return false;
    }
    QDialog* window =
        keysOnly
            ? guideWindow(owner, QStringLiteral("KeysAndMouse"),
                          QCoreApplication::translate("GuideWindow", "Ferrovel - Keys and Mouse"))
            : guideWindow(owner, QStringLiteral("UserGuide"),
                          QCoreApplication::translate("GuideWindow", "Ferrovel - User Guide"));
    auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("GuideText"));
    const QString folder = QFileInfo(*path).absolutePath();
    // setMarkdown() gives the browser no file to resolve relative names against, so pictures
    // beside the guide are found through this search path.
    browser->setSearchPaths({folder});
    if (keysOnly) {
        QFile file(*path);
        QString text;
        // A file that cannot be opened, or one without the section, leaves text empty; the window
        // still appears and the result is still true.
        if (file.open(QIODevice::ReadOnly)) {
            text = KeysAndMouseSection(QString::fromUtf8(file.readAll()));
        }
        browser->setMarkdown(text);
    } else {
        browser->setSource(QUrl::fromLocalFile(*path), QTextDocument::MarkdownResource);
    }
    window->show();
    // show() does nothing for a window that is already visible, so raising and activating are what
    // bring a reused one forward.
    window->raise();
    window->activateWindow();
    return true;
}
