// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The languages to try, most wanted first: `chosen` alone where a language is given (by --lang
// or the Language menu), else the system's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Empty where
// English comes first, so that an English choice never falls through to another language.
QStringList WantedLanguages(const QString& chosen);

// What InstallTranslations found.
struct InstalledTranslations {
    QString language;   // the one whose program texts were loaded; empty: English
    bool qtOwn = false; // Qt's own texts for the standard dialogs were found for it
};

// Loads the program's translation for the first of `wanted` that has one, and Qt's own for
// that language, into the application. Nothing at all is installed for English.
InstalledTranslations InstallTranslations(const QStringList& wanted);
