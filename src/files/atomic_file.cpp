// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The file that path names once every link on the way is followed, even when the last link
// leads nowhere yet: saving through it then makes the file that it names. None for a loop.
std::optional<std::string> followLinks(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return target;
        }
        char link[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), link, sizeof link);
        if (length <= 0 || static_cast<size_t>(length) >= sizeof link) {
            return std::nullopt;
        }
        const std::string_view named(link, static_cast<size_t>(length));
        const size_t slash = target.rfind('/');
        if (named.front() == '/' || slash == std::string::npos) {
            target = named;
        } else {
            target = target.substr(0, slash + 1) + std::string(named);
        }
    }
    return std::nullopt;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

WriteResult WriteFileAtomically(const std::string& path, std::string_view text) {
    // Through a link the file it names is replaced, not the link.
    const std::optional<std::string> followed = followLinks(path);
    if (!followed) {
        return WriteResult::CannotCreate;
    }
    const std::string& target = *followed;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // A folder, a device or a pipe is never replaced by a file.
    if (exists && !S_ISREG(old.st_mode)) {
        return WriteResult::CannotCreate;
    }
    // A file that may not be written is not replaced either, though its folder would allow it.
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        return WriteResult::CannotCreate;
    }
    const mode_t mode = exists ? (old.st_mode & 07777) : newFileMode();

    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temporary = folder + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return WriteResult::CannotCreate;
    }
    bool ok = writeAll(fd, text) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}
