// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>

// A text of the core (a message, a status text, a finding, a reason) as the screen shows it:
// in the language of the translator installed, else exactly as the core made it. A text with
// values is translated by its pattern, and the values, themselves core texts or numbers or
// names, go into the translated pattern in their order.
QString ScreenText(const std::string& text);
