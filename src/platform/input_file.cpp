// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/input_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

InputFile ReadInputFile(const std::string& path, size_t limit) {
    InputFile file;
    struct stat info {};
    // Looked at before opening, as opening some devices already does something.
    if (::stat(path.c_str(), &info) != 0) {
        file.error = errno;
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        return file;
    }
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        file.error = errno;
        return file;
    }
    // The name may have been given to something else since.
    if (!S_ISREG(info.st_mode)) {
        return file;
    }
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > limit) {
        file.status = InputFile::TooLarge;
        return file;
    }
    std::string text;
    limit = std::min(limit, text.max_size() - 1);
    text.resize(static_cast<size_t>(info.st_size) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            // The file grew while it was read.
            if (text.size() > limit) {
                file.status = InputFile::TooLarge;
                return file;
            }
            text.resize(std::min(limit + 1, text.size() * 2));
        }
        const ssize_t got = ::read(fd.get(), text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            file.error = errno;
            return file;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    text.resize(filled);
    file.status = InputFile::Read;
    file.text = std::move(text);
    return file;
}
