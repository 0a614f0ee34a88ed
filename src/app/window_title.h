// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string_view>

// "Ferrovel - NAME" with the file's name cut at its first dot, or "Ferrovel - (untitled)" for
// no file; both / and \ end a directory part.
QString WindowTitle(std::string_view fileName);
