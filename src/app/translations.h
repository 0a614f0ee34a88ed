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

// Where the program's translations (ferrovel_de.qm and the like) are looked for, most wanted
// first: the folder "translations" of each data directory, which is beside the program in the
// build tree and share/ferrovel/translations when installed. Never the current directory.
QStringList TranslationFolders();

// Loads the program's translation for the first of `wanted` that has one in any of `folders`,
// and Qt's own for that language, into the application. Nothing at all is installed for
// English.
InstalledTranslations InstallTranslations(const QStringList& wanted,
                                          const QStringList& folders = TranslationFolders());

// The language of the program's texts as InstallTranslations loaded them, named as their file
// is ("de" for ferrovel_de.qm, also when de_AT was wanted); empty while no translation is
// installed.
QString ProgramLanguage();
