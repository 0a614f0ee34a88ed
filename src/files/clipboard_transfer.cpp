// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/clipboard_transfer.h"

#include "editing/editing.h"
#include "files/files_context.h"
#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "library/line_reader.h"
#include "model/layout_history.h"
#include "model/nodes.h"
#include "platform/reports.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Carries copied track to a later paste as layout text in a private temporary file. ClipboardFile
// makes the file and publishes its path in TempFileName, CopyTrack rewrites it and notes the node
// count in TempFileNodes, and PasteTrack uses that count to check for room before reading the file
// into the open end. A ClipboardFile must exist before a copy can succeed, since writeFile opens
// the file but never creates it. Paste reads this file, not the system clipboard, which just
// receives the same text.
std::string temporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

constexpr std::string_view kPrefix = "FRV";

// "FRV<pid>-XXXXXX": the process id in the name tells whether the run that made it still lives.
std::optional<pid_t> ownerOf(std::string_view name) {
    // The least length leaves room for one digit and the dash, and keeps the unsigned subtractions
    // below from wrapping.
    if (name.size() < kPrefix.size() + 2 + kUniqueSuffixLength ||
        name.substr(0, kPrefix.size()) != kPrefix) {
        return std::nullopt;
    }
    const std::string_view pid =
        name.substr(kPrefix.size(), name.size() - kPrefix.size() - kUniqueSuffixLength - 1);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Nine digits fit a 32-bit pid_t without overflow. Refusing a leading zero also rules out
    // process id 0, which kill would take as the caller's own process group.
    if (pid.empty() || pid.size() > 9 || pid.front() == '0' ||
        !std::all_of(pid.begin(), pid.end(), digit) ||
        name[name.size() - kUniqueSuffixLength - 1] != '-' ||
        !IsUniqueSuffix(name.substr(name.size() - kUniqueSuffixLength))) {
        return std::nullopt;
    }
    pid_t number = 0;
    for (const char c : pid) {
        number = number * 10 + (c - '0');
    }
    return number;
}

// Only the clipboard files of this user's runs that are gone: a second instance keeps its own.
// A run that no signal handler saw end (killed, crashed) leaves its file for this.
void removeFilesOfEndedRuns(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::optional<pid_t> pid = ownerOf(entry->d_name);
        // Signal 0 only probes for the process. Just ESRCH proves that it is gone; EPERM, for one,
        // means that it lives under another user, so the file stays. errno is read only after kill
        // has failed.
        if (!pid || *pid == ::getpid() || ::kill(*pid, 0) == 0 || errno != ESRCH) {
            continue;
        }
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

bool writeFile(const std::string& path, const std::string& text) {
    if (path.empty()) {
        return false;
    }
    // Without O_CREAT a vanished file makes the copy fail. O_NOFOLLOW refuses a symbolic link at
    // the end of the path, and O_NONBLOCK keeps the open from waiting on a pipe that has no
    // reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    // The type is checked on the open descriptor and before the truncation, so that the file
    // checked is the one emptied.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return false;
    }
    const char* data = text.data();
    size_t left = text.size();
    bool ok = true;
    // write may take only part of the text, so the loop goes on from where it stopped; an
    // interrupted call is simply repeated.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            ok = false;
            break;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    // close stands first so that it runs even after a failed write; an error it reports also fails
    // the copy.
    return ::close(fd) == 0 && ok;
}

} // namespace

ClipboardFile::ClipboardFile(FilesContext& state) : state_(state) {
    const std::string folder = temporaryFolder();
    removeFilesOfEndedRuns(folder);
    std::string name = folder + "/" + std::string(kPrefix) + std::to_string(::getpid()) + "-" +
                       std::string(kUniqueSuffixLength, 'X');
    // mkstemp makes the file new and private (mode 0600), so no one else can plant or read it.
    const int fd = ::mkstemp(name.data());
    // When no file could be made, path_ and TempFileName stay empty, and writeFile then refuses
    // every copy.
    if (fd >= 0) {
        ::close(fd);
        path_ = name;
        mark_.emplace(path_);
    }
    state_.TempFileName = path_;
}

ClipboardFile::~ClipboardFile() {
    if (!path_.empty()) {
        ::unlink(path_.c_str());
    }
    // Cleared only while it still names this object's file.
    if (state_.TempFileName == path_) {
        state_.TempFileName.clear();
    }
}

bool CopyTrack(FilesContext& state) {
    TrackNode* start = state.layout.CurNode;
    if (!start) {
        return false;
    }
    int32_t largest = 0;
    size_t count = 0;
    WalkTree(start, [&](TrackNode* node) {
        if (node->ends() > 0 && !node->next[0]) {
            FatalError(*state.platform, "zero next node on %d", node->ends());
        }
        largest = std::max(largest, node->number);
        ++count;
    });
    // Numbers only grow between saves. Once they pass what a count may name, the copy is
    // numbered 1, 2, .. in its own order instead, and the nodes keep their numbers.
    std::vector<int32_t> kept;
    if (largest > kMaxNodes + 1) {
        kept.reserve(count);
        largest = 0;
        WalkTree(start, [&](TrackNode* node) {
            // Saved in walk order, which is the order the numbers are handed back in below.
            kept.push_back(node->number);
            node->number = ++largest;
        });
    }
    // Built after any renumbering, so that both numbers agree with the node records that follow.
    std::string text = FormatText("+ %d\r\nP %d\r\n", largest, start->number);
    WriteTracks(state, text, start);
    // Only the numbers have changed, so this walk meets the nodes in the order they were saved. It
    // runs before the file is written, so a failed write cannot leave the temporary numbers
    // behind.
    if (!kept.empty()) {
        auto number = kept.begin();
        WalkTree(start, [&](TrackNode* node) { node->number = *number++; });
    }
    if (!writeFile(state.TempFileName, text)) {
        state.platform->showMessage("error opening file");
        return false;
    }
    state.TempFileNodes = count;
    state.platform->setClipboardText(text);
    return true;
}

void CutTrack(FilesContext& state) {
    LayoutEdit edit(state, "Cut");
    if (CopyTrack(state)) {
        CutBehind(state);
    }
}

void PasteTrack(FilesContext& state) {
    Layout& layout = state.layout;
    TrackNode* end = layout.CurNode;
    if (!end || !end->isOpenEnd() || !end->prev) {
        ReportError(*state.platform, "Can only paste to END node");
        return;
    }
    // The address of the link that leads to end; the read hangs the pasted track there. Position,
    // height and flag are copied now because end is given up before they are applied.
    TrackNode** slot = end->prev;
    const double x = end->x;
    const double y = end->y;
    const double angle = end->angle;
    const double z = end->z;
    const uint16_t fixedZ = end->flags & kFixedZ;
    // The pasted track takes the place of the open end, so a copy of 5 nodes needs room for 4
    // more. The test for zero keeps the unsigned count from wrapping.
    if (!RoomForNodes(state, state.TempFileNodes > 0 ? state.TempFileNodes - 1 : 0)) {
        return;
    }
    LayoutEdit edit(state, "Paste");
    const bool wasModified = layout.Modified;
    layout.Modified = true;
    if (!ReadLayout(state, state.TempFileName, true)) {
        ReportError(*state.platform, "%s",
                    WithReason("Load error", state.LayoutReadReason).c_str());
        return;
    }
    // The link still leads to the old end, so the read brought no track and the Modified flag gets
    // its earlier value back.
    if (*slot == end) {
        layout.Modified = wasModified;
        ReportError(*state.platform, "Nothing to paste: copy or cut some track first");
        return;
    }
    TrackNode* first = *slot;
    edit.replaceInSlot(end, first);
    edit.madeTree(first);
    edit.discardNode(end);
    edit.placedFrom(first);
    layout.CurNode = first;
    first->x = x;
    first->y = y;
    first->angle = angle;
    first->z = z;
    // A height fixed at the open end stays fixed where the pasted track now starts.
    first->flags |= fixedZ;
    // Comes last, once the first pasted node has the old end's position, angle and height.
    edit.placeWholeLayout();
}
