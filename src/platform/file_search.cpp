// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_search.h"

#include <cstdlib>
#include <filesystem>
#include <strings.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Finds data files by bare name, trying folders in a fixed order and taking the first match.
// FindDataFile strips the written path to its last part and passes it to FindFileIn for one folder
// after another; DataDirectories builds that list from the program's location, the install folder
// and the XDG variables. File system errors go into error codes instead of exceptions, so a folder
// that cannot be read counts as one without the file and the search goes on.
bool isRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A relative folder would tie the search to the current directory; the XDG rules ignore it.
void addIfAbsolute(std::vector<std::string>& directories, const std::string& folder) {
    if (!folder.empty() && folder[0] == '/') {
        directories.push_back(folder + "/ferrovel");
    }
}

void addXdgDirectories(std::vector<std::string>& directories) {
    const std::string home = UserDataDirectory();
    // The user's folder goes in ahead of the shared ones, so a user's copy of a file is found
    // before a system-wide one.
    if (!home.empty()) {
        directories.push_back(home);
    }
    std::string dirs = environment("XDG_DATA_DIRS");
    if (dirs.empty()) {
        dirs = "/usr/local/share:/usr/share";
    }
    size_t start = 0;
    // With "/a:/b" the pieces start at 0 and 3, and start then becomes 6, past the size of 5. The
    // <= lets a trailing colon yield one last empty piece, which addIfAbsolute drops.
    while (start <= dirs.size()) {
        size_t colon = dirs.find(':', start);
        if (colon == std::string::npos) {
            colon = dirs.size();
        }
        addIfAbsolute(directories, dirs.substr(start, colon - start));
        start = colon + 1;
    }
}

} // namespace

std::string UserDataDirectory() {
    std::string home = environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is treated like an unset one and gives way to HOME. An empty or
    // relative HOME then fails the test on the last line, and the result is empty.
    if (home.empty() || home[0] != '/') {
        home = environment("HOME").empty() ? "" : environment("HOME") + "/.local/share";
    }
    return !home.empty() && home[0] == '/' ? home + "/ferrovel" : "";
}

std::vector<std::string> DataDirectories() {
    std::vector<std::string> directories;
    std::error_code error;
    // The link names the running binary itself, so /opt/x/bin/app gives /opt/x/bin and
    // /opt/x/share/ferrovel. If it cannot be read, both entries are left out.
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path dir = exe.parent_path();
        directories.push_back(dir.string());
        directories.push_back((dir.parent_path() / "share" / "ferrovel").string());
    }
#ifdef FERROVEL_DATA_INSTALL_DIR
    directories.push_back(FERROVEL_DATA_INSTALL_DIR);
#endif
    addXdgDirectories(directories);
    return directories;
}

std::optional<std::string> FindFileIn(const std::string& directory, const std::string& name) {
    // Trying the exact spelling first lets it win over other spellings and spares listing the
    // folder.
    const fs::path exact = fs::path(directory) / name;
    if (isRegularFile(exact)) {
        return exact.string();
    }
    std::error_code error;
    fs::directory_iterator entries(directory, error);
    if (error) {
        return std::nullopt;
    }
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        if (error) {
            return std::nullopt;
        }
        // The order of entries is up to the file system, so where two names differ from the wanted
        // one only in case, either may be returned. A folder with a matching name is passed over.
        const std::string entryName = entries->path().filename().string();
        if (entryName.size() == name.size() && strcasecmp(entryName.c_str(), name.c_str()) == 0 &&
            isRegularFile(entries->path())) {
            return entries->path().string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindDataFile(const std::string& written,
                                        const std::string& firstFolder) {
    // Both separators count on every system: "C:\trk\roco-n.trk" becomes "roco-n.trk". A name
    // ending in a separator leaves nothing and is refused below, as is one with a null character,
    // at which system calls would cut the path short.
    const size_t slash = written.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? written : written.substr(slash + 1);
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    if (!firstFolder.empty()) {
        if (auto found = FindFileIn(firstFolder, name)) {
            return found;
        }
    }
    std::error_code error;
    const fs::path current = fs::current_path(error);
    // A current directory that cannot be determined, such as a deleted one, only skips this step.
    if (!error) {
        if (auto found = FindFileIn(current.string(), name)) {
            return found;
        }
    }
    const std::vector<std::string> directories = DataDirectories();
    for (const std::string& directory : directories) {
        if (auto found = FindFileIn(directory, name)) {
            return found;
        }
    }
    // Comes after the whole first pass, so a file directly in the last data directory wins over
    // one in the libraries folder of the first.
    for (const std::string& directory : LibraryDirectories(directories)) {
        if (auto found = FindFileIn(directory, name)) {
            return found;
        }
    }
    return std::nullopt;
}

std::string FolderOf(const std::string& path) {
    return fs::path(path).parent_path().string();
}

std::vector<std::string> LibraryDirectories(const std::vector<std::string>& dataDirectories) {
    std::vector<std::string> directories;
    for (const std::string& directory : dataDirectories) {
        directories.push_back(directory + "/libraries");
    }
    return directories;
}
