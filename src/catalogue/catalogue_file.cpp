// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The largest catalogue installed is a quarter of a MB.
constexpr off_t kCatalogueLimit = off_t{16} << 20;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

CatalogueFile failed(std::string error) {
    return {{}, std::move(error)};
}

} // namespace

CatalogueFile ReadCatalogueFile(const std::string& path) {
    // Without waiting: a pipe or device named as a catalogue must not hang the program.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return failed(std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        return failed(std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return failed("not a regular file");
    }
    if (status.st_size > kCatalogueLimit) {
        return failed("too large for a catalogue");
    }
    CatalogueFile file;
    file.bytes.resize(static_cast<size_t>(status.st_size));
    size_t done = 0;
    while (done < file.bytes.size()) {
        const ssize_t n = ::read(fd.get(), file.bytes.data() + done, file.bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return failed(std::strerror(errno));
        }
        if (n == 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    file.bytes.resize(done);
    return file;
}
