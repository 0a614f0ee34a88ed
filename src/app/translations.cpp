// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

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
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (isEnglish(language)) {
            break;
        }
        wanted << language;
    }
    return wanted;
}

InstalledTranslations InstallTranslations(const QStringList& wanted) {
    InstalledTranslations installed;
    QCoreApplication* app = QCoreApplication::instance();
    for (const QString& language : wanted) {
        // QTranslator tries de_CH, then de, for a language given as de_CH.
        auto* own = new QTranslator(app);
        if (!own->load(QStringLiteral("ferrovel_") + language, QStringLiteral(":/i18n"))) {
            delete own;
            continue;
        }
        QCoreApplication::installTranslator(own);
        installed.language = language;
        auto* qt = new QTranslator(app);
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
