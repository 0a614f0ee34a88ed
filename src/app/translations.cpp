// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/translations.h"

#include "platform/file_search.h"
#include "platform/qt/file_names.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>

namespace {

// Chooses and loads the language of the program's texts. WantedLanguages gives the order of
// preference, TranslationFolders the places to look, and InstallTranslations loads the first
// match. The translator belongs to the application and carries kOwnName as its object name, which
// is how ProgramLanguage finds it again without a variable of its own.
const QString kOwnName = QStringLiteral("ferrovel_");

bool isEnglish(const QString& language) {
    return language == QLatin1String("C") || language == QLatin1String("POSIX") ||
           language.section(QLatin1Char('_'), 0, 0) == QLatin1String("en");
}

} // namespace

QStringList WantedLanguages(const QString& chosen) {
    QStringList languages =
        chosen.isEmpty() ? QLocale::system().uiLanguages() : QStringList{chosen};
    QStringList wanted;
    for (QString language : languages) {
        // System languages may come as de-CH, but file names and isEnglish use the underscore.
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (isEnglish(language)) {
            // Stops rather than skips: de, en, fr gives only de, since English needs no
            // translation and ranks above fr.
            break;
        }
        wanted << language;
    }
    return wanted;
}

QStringList TranslationFolders() {
    QStringList folders;
    for (const std::string& directory : DataDirectories()) {
        folders << PathToQt(directory) + QStringLiteral("/translations");
    }
    return folders;
}

InstalledTranslations InstallTranslations(const QStringList& wanted, const QStringList& folders) {
    InstalledTranslations installed;
    QCoreApplication* app = QCoreApplication::instance();
    for (const QString& language : wanted) {
        auto* own = new QTranslator(app);
        own->setObjectName(kOwnName);
        // QTranslator tries de_CH, then de, for a language given as de_CH.
        const auto found = std::find_if(folders.begin(), folders.end(), [&](const QString& folder) {
            return own->load(kOwnName + language, folder);
        });
        if (found == folders.end()) {
            delete own;
            continue;
        }
        QCoreApplication::installTranslator(own);
        installed.language = language;
        auto* qt = new QTranslator(app);
        // Qt's own texts are optional: without them the program's translation stays installed and
        // qtOwn stays false.
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
            installed.qtOwn = true;
        } else {
            delete qt;
        }
        break;
    }
    return installed;
}

QString ProgramLanguage() {
    const auto* own = QCoreApplication::instance()->findChild<QTranslator*>(kOwnName);
    // ferrovel_de.qm has the base name ferrovel_de; dropping the 9 characters of the prefix leaves
    // "de".
    return own ? QFileInfo(own->filePath()).completeBaseName().mid(kOwnName.size()) : QString();
}
