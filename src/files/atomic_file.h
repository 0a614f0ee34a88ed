// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/write_failure.h"
#include "platform/temporary_files.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// Replaces the file at path without ever leaving it half written: the text goes to a new file
// in the same folder, ".NAME.XXXXXX" beside the file NAME, which is renamed over the old one
// only once it is complete. A new file gets the usual permissions, an existing one keeps its
// own. Through a link the file that it names is replaced, not the link. A folder, a device or a
// pipe is never replaced, nor a file that may not be written, though its folder would allow it.
//
// Such a temporary file of a run that was killed is removed by the next write to the same file
// once it has not changed for kStaleTemporarySeconds: by then no writer is still filling it, not
// even one of another program run or on another machine sharing the folder.
//
// The text may come in pieces: open, write as often as needed, commit. Anything short of a
// successful commit leaves the old file as it was and removes the temporary file.
class AtomicFile {
public:
    static constexpr long kStaleTemporarySeconds = 60 * 60;

    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False when no temporary file can be made there, or the file may not be replaced.
    bool open(const std::string& path);
    bool write(std::string_view text);
    bool commit();

    // Why the last step that returned false failed.
    const WriteFailure& failure() const { return failure_; }

private:
    bool fail(WriteStep step, int error);
    void discard();

    int fd_ = -1;
    std::string target_;
    std::string temporary_;
    mode_t mode_ = 0;
    std::optional<TemporaryFileMark> mark_;
    WriteFailure failure_;
};

// CannotCreate when no file can be made there (or the old one may not be replaced), Failed
// when writing went wrong; failure, when given, says why.
enum class WriteResult { Written, CannotCreate, Failed };
WriteResult WriteFileAtomically(const std::string& path, std::string_view text,
                                WriteFailure* failure = nullptr);
