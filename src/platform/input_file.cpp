// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/input_file.h"

#include "platform/reports.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Reads all of a regular file, or just its beginning, under a size limit, and puts failures into
// words. Both readers open through openRegularFile, which checks type and size, then fill a string
// with readInto; this class closes the descriptor on every way out. The outcome travels in
// InputFile: status tells how far it got and error keeps the errno, from which InputFileProblem
// makes its sentence.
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
    // Leaves -1 behind, so the destructor closes nothing and the caller owns the descriptor.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Opens a regular file of at most limit bytes for reading; otherwise sets the status and the
// error of file and returns -1.
int openRegularFile(const std::string& path, size_t limit, InputFile& file) {
    struct stat info {};
    // Looked at before opening, as opening some devices already does something.
    if (::stat(path.c_str(), &info) != 0) {
        file.error = errno;
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        // No error is set here, as no call failed; InputFileProblem takes an error of 0 for this
        // case.
        return -1;
    }
    // Should the name have become a pipe since the check, O_NONBLOCK keeps the open from waiting
    // for a writer; O_NOCTTY keeps a terminal from becoming the controlling one.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        file.error = errno;
        return -1;
    }
    // The name may have been given to something else since.
    if (!S_ISREG(info.st_mode)) {
        return -1;
    }
    // The sign is tested first, as a negative size would turn into a huge one in the cast.
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > limit) {
        file.status = InputFile::TooLarge;
        return -1;
    }
    file.size = static_cast<size_t>(info.st_size);
    return fd.release();
}

// Reads into text from its start until it is full or the file ends; false on a read error.
bool readInto(int fd, std::string& text, size_t& filled, InputFile& file) {
    while (filled < text.size()) {
        const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            file.error = errno;
            return false;
        }
        // End of file leaves filled below text.size(), which is how ReadInputFile tells it from a
        // full buffer.
        if (got == 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    return true;
}

} // namespace

InputFile ReadInputFile(const std::string& path, size_t limit, std::string buffer) {
    InputFile file;
    const FileDescriptor fd(openRegularFile(path, limit, file));
    if (fd.get() < 0) {
        return file;
    }
    std::string text = std::move(buffer);
    // Keeps limit + 1 below from overflowing or exceeding what a string can hold.
    limit = std::min(limit, text.max_size() - 1);
    // The extra byte reveals the end: a 100-byte file gets 101 bytes, fills 100 and is done. If
    // all 101 fill, the file has grown.
    text.resize(file.size + 1);
    size_t filled = 0;
    for (;;) {
        if (!readInto(fd.get(), text, filled, file)) {
            return file;
        }
        if (filled < text.size()) {
            break;
        }
        // The file grew while it was read.
        if (text.size() > limit) {
            file.status = InputFile::TooLarge;
            return file;
        }
        // Doubles up to one byte past the limit: with a limit of 1000, 808 is followed by 1001,
        // and filling that proves the file too large.
        text.resize(std::min(limit + 1, text.size() * 2));
    }
    // Cuts off the unread rest; file.size still holds the size at opening, which may differ.
    text.resize(filled);
    file.status = InputFile::Read;
    file.text = std::move(text);
    return file;
}

// The limit applies to the whole file, not to the bytes wanted. The advice covers the file to its
// end, so the kernel may already load the rest for a later full read; its result is ignored, as
// reading works without it.
InputFile PeekInputFile(const std::string& path, size_t limit, size_t bytes) {
    InputFile file;
    const FileDescriptor fd(openRegularFile(path, limit, file));
    if (fd.get() < 0) {
        return file;
    }
    ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_WILLNEED);
    std::string text(std::min(bytes, file.size), '\0');
    size_t filled = 0;
    if (!readInto(fd.get(), text, filled, file)) {
        return file;
    }
    text.resize(filled);
    file.status = InputFile::Read;
    file.text = std::move(text);
    return file;
}

std::string InputFileProblem(const InputFile& file, size_t limit) {
    switch (file.status) {
    case InputFile::Read:
        return {};
    case InputFile::TooLarge:
        return FormatText("the file is larger than the %zu MB that this kind of file may have",
                          limit >> 20);
    case InputFile::NotOpened:
        break;
    }
    switch (file.error) {
    case 0:
        return "it is a folder, a device or a pipe, not a file";
    case ENOENT:
    // Given when a part of the path before the last is not a folder.
    case ENOTDIR:
        return "the file is not there";
    case EACCES:
    case EPERM:
        return "the file may not be read (permission denied)";
    default:
        return FormatText("the file cannot be read: %s", std::strerror(file.error));
    }
}
