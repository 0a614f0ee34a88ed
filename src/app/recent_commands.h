#pragma once

#include "app/command_table.h"

void RecentFileCommand(MainWindow& window, const CommandEvent& event); // 4111..4118
