// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes every failed allocation ask the user to free memory and retry, or end the program.
void InstallOutOfMemoryHandler();

// The new handler itself: returns when the user chooses Retry, so that the same request is tried
// again; Cancel ends the program at once.
void OutOfMemoryHandler();
