// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The step of a write that went wrong and what the system said then (an errno value).
enum class WriteStep {
    // The file that the path names: followed through links, looked at, opened. EINVAL here
    // says it is neither a plain file nor a folder (a device or a pipe), which is never replaced.
    Target,
    // A new file made in the folder: the temporary file of a safe replacement, or the file itself.
    Create,
    Write,
    // Flushing the text to the disk and closing the file.
    Flush,
    // Putting the complete temporary file in place of the old one.
    Rename,
};

struct WriteFailure {
    WriteStep step = WriteStep::Target;
    int error = 0;
    // An old file was there to be replaced.
    bool replacing = false;
};

// The second line of a refusal to write the file that path names, in the user's words, such
// as "cannot save: the disk is full". Every writer says the same things the same way.
std::string WriteFailureReason(const std::string& path, const WriteFailure& failure);
// The same without the verb, such as "the disk is full", for a message that has its own.
std::string WriteFailureCause(const std::string& path, const WriteFailure& failure);

// For a writer that reports no reason of its own: the first thing found that keeps the file
// that path names from being written in place, without creating or changing anything; error 0
// when nothing is found.
WriteFailure WhyNotWritable(const std::string& path);
