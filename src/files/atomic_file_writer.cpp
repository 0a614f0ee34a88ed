// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/atomic_file_writer.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The file that path names once every link on the way is followed, even when the last link
// leads nowhere yet: writing through it then makes the file that it names. None for a loop.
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

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

void AtomicFileWriter::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool AtomicFileWriter::open() {
    // Through a link the file it names is replaced, not the link.
    const std::optional<std::string> followed = followLinks(path_);
    failure_ = WriteResult::CannotCreate;
    if (!followed) {
        return false;
    }
    target_ = *followed;
    struct stat old {};
    const bool exists = ::stat(target_.c_str(), &old) == 0;
    // A folder, a device or a pipe is never replaced by a file, nor a file that may not be
    // written, though its folder would allow it.
    if (exists && (!S_ISREG(old.st_mode) || ::access(target_.c_str(), W_OK) != 0)) {
        return false;
    }
    mode_ = exists ? (old.st_mode & 07777) : newFileMode();
    const size_t slash = target_.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    std::string temporary = folder + "." + name + ".XXXXXX";
    fd_ = ::mkstemp(temporary.data());
    if (fd_ < 0) {
        return false;
    }
    temporary_ = std::move(temporary);
    failure_ = WriteResult::Written;
    return true;
}

bool AtomicFileWriter::write(std::string_view bytes) {
    if (failure_ != WriteResult::Written || (fd_ < 0 && !open())) {
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            failure_ = WriteResult::Failed;
            discard();
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

WriteResult AtomicFileWriter::commit() {
    if (failure_ != WriteResult::Written || (fd_ < 0 && !open())) {
        discard();
        return failure_;
    }
    bool ok = ::fchmod(fd_, mode_) == 0 && ::fsync(fd_) == 0;
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    ok = ok && ::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        discard();
        return WriteResult::Failed;
    }
    temporary_.clear();
    return WriteResult::Written;
}
