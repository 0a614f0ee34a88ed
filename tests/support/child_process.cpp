// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a function in a forked child and brings its text back through a pipe, with the wait status
// beside it. For root, a second function builds on this: it hands the paths over, gives up root's
// rights inside the child and turns the status into a result, an error text or none.
constexpr uid_t kNobody = 65534;
constexpr int kCannotDrop = 77;

} // namespace

ChildOutcome RunInChild(const std::function<std::string()>& fn) {
    ChildOutcome outcome;
    int pipe[2];
    if (::pipe(pipe) != 0) {
        outcome.status = -1;
        return outcome;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const std::string text = fn();
        size_t done = 0;
        // A write may take just part of a long text, so it goes on from where the last one
        // stopped.
        while (done < text.size()) {
            const ssize_t written = ::write(pipe[1], text.data() + done, text.size() - done);
            if (written <= 0) {
                break;
            }
            done += static_cast<size_t>(written);
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    char buffer[4096];
    ssize_t got = 0;
    // Reads to the end before waiting: a child with more text than the pipe holds blocks until
    // someone reads. The end comes once no writing end is open, which is why the parent closed its
    // own.
    while ((got = ::read(pipe[0], buffer, sizeof buffer)) > 0) {
        outcome.text.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipe[0]);
    ::waitpid(child, &outcome.status, 0);
    return outcome;
}

std::optional<std::string> RunWherePermissionsHold(const std::vector<std::string>& writable,
                                                   const std::function<std::string()>& fn) {
    // Any other user is held by the permission bits already, so fn runs in this process and the
    // paths keep their owner.
    if (::geteuid() != 0) {
        return fn();
    }
    for (const std::string& path : writable) {
        if (::chown(path.c_str(), kNobody, kNobody) != 0) {
            return std::nullopt;
        }
    }
    const ChildOutcome outcome = RunInChild([&fn]() -> std::string {
        // The user goes last, since changing the groups needs the rights that setuid gives up.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(kCannotDrop);
        }
        return fn();
    });
    // This exit code is taken to mean that the change of user failed, so fn must not end the
    // process with it.
    if (WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == kCannotDrop) {
        return std::nullopt;
    }
    // A status of -1, from a pipe that could not be made, does not count as an exit and is
    // reported here too.
    if (!WIFEXITED(outcome.status) || WEXITSTATUS(outcome.status) != 0) {
        return "the child ended with status " + std::to_string(outcome.status);
    }
    return outcome.text;
}
