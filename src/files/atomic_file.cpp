// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file that path names once every link on the way is followed, even when the last link
// leads nowhere yet: saving through it then makes the file that it names. None for a loop.
std::optional<std::string> followLinks(const std::string& path) {
    std::string target = path;
    // The limit on hops is what ends a loop of links.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return target;
        }
        char link[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), link, sizeof link);
        // readlink cuts a long name without an error, so a full buffer may hold only a part of it.
        if (length <= 0 || static_cast<size_t>(length) >= sizeof link) {
            return std::nullopt;
        }
        const std::string_view named(link, static_cast<size_t>(length));
        const size_t slash = target.rfind('/');
        if (named.front() == '/' || slash == std::string::npos) {
            target = named;
        } else {
            // A relative link counts from the folder that holds it: "a/b" linking to "c" names
            // "a/c".
            target = target.substr(0, slash + 1) + std::string(named);
        }
    }
    return std::nullopt;
}

mode_t newFileMode() {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Only our own temporary names for this one file, only plain files of this user, and only when
// nothing has touched them for a long while.
void removeStaleTemporaries(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) {
        return;
    }
    const std::string prefix = "." + name + ".";
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view entryName(entry->d_name);
        // The exact length keeps other files' temporaries out: for "plan", the name ".plan.txt."
        // with a suffix has the right beginning but is too long.
        if (entryName.size() != prefix.size() + kUniqueSuffixLength ||
            entryName.substr(0, prefix.size()) != prefix ||
            !IsUniqueSuffix(entryName.substr(prefix.size()))) {
            continue;
        }
        struct stat info {};
        // Links are not followed, so one with a matching name fails the test for a plain file.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            continue;
        }
        // Each write moves the time on; after the last one only the flush and the rename remain.
        if (now - info.st_mtime >= AtomicFile::kStaleTemporarySeconds) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

} // namespace

AtomicFile::~AtomicFile() {
    discard();
}

// The error comes in as a value, because the close and unlink in discard may change errno.
// Returning false lets callers fail in one statement.
bool AtomicFile::fail(WriteStep step, int error) {
    failure_.step = step;
    failure_.error = error;
    discard();
    return false;
}

// May be called at any time and more than once. After a successful commit both fd_ and temporary_
// are empty, so the new file is not touched.
void AtomicFile::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    mark_.reset();
}

bool AtomicFile::open(const std::string& path) {
    // A file still open from an earlier call is given up first.
    discard();
    failure_ = WriteFailure();
    const std::optional<std::string> followed = followLinks(path);
    if (!followed) {
        return fail(WriteStep::Target, ELOOP);
    }
    target_ = *followed;
    struct stat old {};
    const bool exists = ::stat(target_.c_str(), &old) == 0;
    // Set ahead of the checks, so that a refusal also tells whether there was an old file.
    failure_.replacing = exists;
    if (exists && S_ISDIR(old.st_mode)) {
        return fail(WriteStep::Target, EISDIR);
    }
    if (exists && !S_ISREG(old.st_mode)) {
        return fail(WriteStep::Target, EINVAL);
    }
    if (exists && ::access(target_.c_str(), W_OK) != 0) {
        return fail(WriteStep::Target, errno);
    }
    // Only noted here and applied in commit, as mkstemp makes the file readable and writable by
    // its owner alone.
    mode_ = exists ? (old.st_mode & 07777) : newFileMode();

    const size_t slash = target_.rfind('/');
    // The folder keeps its slash, so "a/b" splits into "a/" and "b", and a bare name stays
    // relative to the current folder. Sharing the target's folder matters, since rename does not
    // work across file systems.
    const std::string folder = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    removeStaleTemporaries(folder, name);
    std::string temporary = folder + "." + name + "." + std::string(kUniqueSuffixLength, 'X');
    // mkstemp replaces the X's in place. The name goes into temporary_ only after success, so
    // discard never unlinks a file that was not made here.
    fd_ = ::mkstemp(temporary.data());
    if (fd_ < 0) {
        return fail(WriteStep::Create, errno);
    }
    temporary_ = temporary;
    mark_.emplace(temporary_);
    return true;
}

bool AtomicFile::write(std::string_view text) {
    // Also the case after a failed write, which has closed the file: later calls return false and
    // the first reason stays in failure_.
    if (fd_ < 0) {
        return false;
    }
    while (!text.empty()) {
        const ssize_t written = ::write(fd_, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(WriteStep::Write, errno);
        }
        // The system may take only a part of the text: if 4 of 10 bytes are written, the loop goes
        // on with the other 6.
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool AtomicFile::commit() {
    if (fd_ < 0) {
        return false;
    }
    if (::fchmod(fd_, mode_) != 0) {
        return fail(WriteStep::Flush, errno);
    }
    // The data must be on the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (::fsync(fd_) != 0) {
        return fail(WriteStep::Flush, errno);
    }
    const int closed = ::close(fd_);
    // Cleared even if close failed, so that discard does not close a number that may by then
    // belong to another file.
    fd_ = -1;
    if (closed != 0) {
        return fail(WriteStep::Flush, errno);
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        return fail(WriteStep::Rename, errno);
    }
    // The temporary name is gone after the rename, so there is nothing left for discard to remove.
    temporary_.clear();
    mark_.reset();
    return true;
}

WriteResult WriteFileAtomically(const std::string& path, std::string_view text,
                                WriteFailure* failure) {
    AtomicFile file;
    WriteResult result = WriteResult::Written;
    if (!file.open(path)) {
        result = WriteResult::CannotCreate;
    } else if (!file.write(text) || !file.commit()) {
        // commit runs only when the whole text was written.
        result = WriteResult::Failed;
    }
    // On success the caller's failure is left as it was.
    if (failure && result != WriteResult::Written) {
        *failure = file.failure();
    }
    return result;
}
