// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

class QWidget;

// The user guide's Markdown file as installed with the program, looked for in the data
// directories only, so that a guide.md of the user's own is never taken for it.
std::optional<QString> FindGuideFile();

// The part of the guide from its heading "Keys and mouse" to the next heading of that level;
// empty when the guide has no such part.
QString KeysAndMouseSection(const QString& markdown);

// Shows the whole guide, or only its table of keys and mouse actions, in a window of its own
// beside owner; a second call brings the same window to the front. False when the guide is
// not installed.
bool ShowGuide(QWidget* owner, bool keysOnly);
