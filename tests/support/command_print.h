// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/command.h"

#include <ostream>

// A failed expectation names a command by its number, as the menus and the batch language do.
inline std::ostream& operator<<(std::ostream& out, Command command) {
    return out << CommandId(command);
}
