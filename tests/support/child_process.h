// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a child process gave back: the text its function returned, and its wait status, which
// tells whether a signal ended it.
struct ChildOutcome {
    std::string text;
    int status = 0;
};

// Runs fn in a forked child, so that what it does to the process (signals, limits, a change of
// user) stays there.
ChildOutcome RunInChild(const std::function<std::string()>& fn);

// Runs fn where the permission bits of files hold. Root ignores them, so for root fn runs in a
// child that has become the user nobody, and the paths in writable are given to that user
// first. None when root could not become nobody: the caller skips.
std::optional<std::string> RunWherePermissionsHold(const std::vector<std::string>& writable,
                                                   const std::function<std::string()>& fn);
