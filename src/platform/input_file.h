// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

// The whole of a file that a reader is to take in. Only a regular file is read: a folder, a
// device or a pipe counts as not there, and is opened without waiting for anyone to write to
// it. A file larger than the reader's limit is refused before any of it is read.
struct InputFile {
    enum Status { Read, NotOpened, TooLarge };
    Status status = NotOpened;
    // What the system said when the file could not be opened or read; 0 when it is there but
    // is no regular file.
    int error = 0;
    // The whole file's size in bytes, once it was opened.
    size_t size = 0;
    std::string text;
};

// The text is read into `buffer`, which saves a fresh allocation when it is the file's size.
InputFile ReadInputFile(const std::string& path, size_t limit, std::string buffer = {});
// The start of a file that is about to be read whole: at most `bytes` of it, by the same rules,
// with the system asked to fetch the rest meanwhile.
InputFile PeekInputFile(const std::string& path, size_t limit, size_t bytes);

// Why a file of a reader with that limit was not read, in a user's words; empty once it was.
std::string InputFileProblem(const InputFile& file, size_t limit);

// Limits that no file the program writes, nor any hand-made file of sense, comes near.
constexpr size_t kLayoutFileLimit = size_t{1} << 30;
constexpr size_t kLibraryFileLimit = size_t{16} << 20;
constexpr size_t kFrameFileLimit = size_t{16} << 20;
