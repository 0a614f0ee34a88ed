// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/temporary_files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

// The handler may only read memory that is ready before it runs: fixed buffers, each claimed
// through its state, so that a path is never read while it is being copied in.
enum SlotState : int { Free, Filling, Marked };

struct Slot {
    std::atomic<int> state{Free};
    char path[PATH_MAX];
};

constexpr size_t kSlots = 16;
std::array<Slot, kSlots> slots;

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slot states");

void removeMarkedFiles(int signal) {
    const int saved = errno;
    for (Slot& slot : slots) {
        if (slot.state.load(std::memory_order_acquire) == Marked) {
            ::unlink(slot.path);
        }
    }
    errno = saved;
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    // Blocked while the handler runs, the signal arrives again as soon as it returns, and now
    // ends the program with the status that a caller expects of it.
    ::raise(signal);
}

} // namespace

bool IsUniqueSuffix(std::string_view text) {
    return text.size() == kUniqueSuffixLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

TemporaryFileMark::TemporaryFileMark(const std::string& path) : slot_(-1) {
    if (path.empty() || path.size() >= PATH_MAX) {
        return;
    }
    for (size_t i = 0; i < kSlots; ++i) {
        int expected = Free;
        if (slots[i].state.compare_exchange_strong(expected, Filling, std::memory_order_acquire)) {
            std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
            slots[i].state.store(Marked, std::memory_order_release);
            slot_ = static_cast<int>(i);
            return;
        }
    }
}

TemporaryFileMark::~TemporaryFileMark() {
    if (slot_ >= 0) {
        slots[static_cast<size_t>(slot_)].state.store(Free, std::memory_order_release);
    }
}

void RemoveTemporaryFilesOnSignals() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction handler {};
        handler.sa_handler = removeMarkedFiles;
        sigemptyset(&handler.sa_mask);
        // The other two wait until the files are gone, so that they are removed only once.
        sigaddset(&handler.sa_mask, SIGTERM);
        sigaddset(&handler.sa_mask, SIGINT);
        sigaddset(&handler.sa_mask, SIGHUP);
        ::sigaction(signal, &handler, nullptr);
    }
}
