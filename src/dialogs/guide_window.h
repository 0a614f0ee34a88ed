// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

class QWidget;

// The user guide's Markdown file as installed with the program, looked for in the data
// directories only, so that a guide.md of the user's own is never taken for it: the guide in
// `language` (guide.de.md for "de" or "de_AT") where there is one, else the English guide.md.
std::optional<QString> FindGuideFile(const QString& language);

// The part of the guide from its heading "Keys and mouse" (in the German guide "Tasten und
// Maus") to the next heading of that level; empty when the guide has no such part.
QString KeysAndMouseSection(const QString& markdown);

// Shows the whole guide in `language`, or only its table of keys and mouse actions, in a
// window of its own beside owner; a second call brings the same window to the front. False
// when no guide is installed.
bool ShowGuide(QWidget* owner, bool keysOnly, const QString& language);
