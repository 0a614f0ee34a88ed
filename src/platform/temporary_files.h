// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A temporary file's name ends in what mkstemp puts in place of "XXXXXX"; the clean-up of stale
// files removes only names that end so.
constexpr size_t kUniqueSuffixLength = 6;
bool IsUniqueSuffix(std::string_view text);

// A temporary file of this run that a terminating signal must not leave behind. While the mark
// lives, SIGTERM, SIGINT and SIGHUP remove the file before they end the program (once
// RemoveTemporaryFilesOnSignals has run). The owner still removes the file itself on every
// ordinary way out. A path too long to keep, or more files than there is room for, go unmarked:
// the clean-up of stale files at a later start or save is the net beneath this.
class TemporaryFileMark {
public:
    explicit TemporaryFileMark(const std::string& path);
    ~TemporaryFileMark();
    TemporaryFileMark(const TemporaryFileMark&) = delete;
    TemporaryFileMark& operator=(const TemporaryFileMark&) = delete;

private:
    int slot_;
};

// Installs the handlers for SIGTERM, SIGINT and SIGHUP; a signal that this process was started
// with ignored stays ignored. Once the marked files are gone the signal ends the program as it
// would have without the handler.
void RemoveTemporaryFilesOnSignals();
