// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/write_failure.h"

#include "platform/reports.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The part after the last slash: "/a/b.txt" gives "b.txt", and a path without a slash is returned
// whole.
std::string fileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder to test for a new file: "b.txt" gives ".", "/a/b.txt" gives "/a". For "/b.txt" the
// cut would leave an empty string, which names no folder, so the root is returned by itself.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Fallback for errors without wording of their own. Zero is caught first, as strerror would
// describe it as a success.
std::string systemWords(int error) {
    if (error == 0) {
        return "the system gave no reason";
    }
    std::string words = std::strerror(error);
    if (!words.empty()) {
        // The words follow a colon in the full message, hence the small first letter. tolower
        // takes only unsigned char values or EOF, and a translated message may start with a byte
        // that is negative as a char.
        words.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(words.front())));
    }
    return words;
}

// The same errno can mean different things at different steps, so some cases also look at
// failure.step; those that break out fall through to the system's words.
std::string because(const WriteFailure& failure, const std::string& name) {
    switch (failure.error) {
    case ENOSPC:
        return "the disk is full";
    case EDQUOT:
        return "the disk quota is used up";
    case EROFS:
        return "the disk is read-only";
    case EFBIG:
        return "the file would be too large";
    case EIO:
        return "the disk reported an error";
    case EACCES:
    case EPERM:
        // Making a file needs permission on the folder, not on the old file, so the folder is
        // named as the obstacle even where the old file itself could be written.
        if (failure.step == WriteStep::Create) {
            return failure.replacing
                       ? FormatText("the folder is read-only, so %s cannot be replaced safely",
                                    name.c_str())
                       : std::string("the folder is read-only");
        }
        if (failure.step == WriteStep::Rename) {
            return FormatText("no permission to replace %s", name.c_str());
        }
        return FormatText("no permission to write %s", name.c_str());
    case ENOENT:
    case ENOTDIR:
        // Only while finding or making the file does a missing path point to the folder; at later
        // steps the system's words are used.
        if (failure.step == WriteStep::Target || failure.step == WriteStep::Create) {
            return "the folder does not exist";
        }
        break;
    case EISDIR:
        return FormatText("%s is a folder", name.c_str());
    case EINVAL:
        if (failure.step == WriteStep::Target) {
            return FormatText("%s is not a plain file", name.c_str());
        }
        break;
    case ELOOP:
        return FormatText("the links to %s go round in a circle", name.c_str());
    case ENAMETOOLONG:
        return "the name is too long";
    case EMFILE:
    case ENFILE:
        return "too many files are open";
    case EBUSY:
    case ETXTBSY:
        return FormatText("%s is in use", name.c_str());
    default:
        break;
    }
    return systemWords(failure.error);
}

} // namespace

std::string WriteFailureCause(const std::string& path, const WriteFailure& failure) {
    return because(failure, fileName(path));
}

std::string WriteFailureReason(const std::string& path, const WriteFailure& failure) {
    return FormatText("cannot save: %s", WriteFailureCause(path, failure).c_str());
}

// Starts at the default step Target and moves to Create only when nothing exists at the path,
// because the wording of a refusal depends on the step.
WriteFailure WhyNotWritable(const std::string& path) {
    WriteFailure failure;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        failure.replacing = true;
        if (S_ISDIR(info.st_mode)) {
            failure.error = EISDIR;
            return failure;
        }
        // Without O_CREAT and O_TRUNC the open tests permission and leaves the contents alone.
        // O_NONBLOCK keeps a pipe with no reader from blocking the call, and O_NOCTTY keeps a
        // terminal from becoming the controlling one.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            failure.error = errno;
        } else {
            ::close(fd);
        }
        return failure;
    }
    // ENOENT alone leads on to the folder test; any other error, such as a folder on the way that
    // may not be searched, is already the answer.
    if (errno != ENOENT) {
        failure.error = errno;
        return failure;
    }
    failure.step = WriteStep::Create;
    const std::string folder = folderOf(path);
    // The folder must exist, be a folder, and grant both write and search permission, as adding a
    // name to it needs the two together. If all three hold, error stays 0.
    if (::stat(folder.c_str(), &info) != 0) {
        failure.error = errno;
    } else if (!S_ISDIR(info.st_mode)) {
        failure.error = ENOTDIR;
    } else if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        failure.error = errno;
    }
    return failure;
}
