// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/atomic_file.h"

#include <string>
#include <string_view>
#include <sys/types.h>

// A file written piece by piece that takes the place of the one at path only once it is
// complete, as WriteFileAtomically does for text held whole: the pieces go to a new file in
// the same folder, which commit() renames over the old one; a writer dropped before that
// removes its file and leaves the old one as it was. The new file is made at the first write,
// so a writer that is never written to leaves no trace.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False once anything has failed; later pieces are dropped.
    bool write(std::string_view bytes);
    // Written once the file is complete and in place; CannotCreate when no file could be made
    // there (or the old one may not be written), Failed when writing went wrong.
    WriteResult commit();

private:
    bool open();
    void discard();

    std::string path_;
    std::string temporary_;
    std::string target_;
    int fd_ = -1;
    mode_t mode_ = 0;
    WriteResult failure_ = WriteResult::Written;
};
