// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "files/clipboard_transfer.h"
#include "files/layout_reader.h"
#include "fuzz_library.h"
#include "library/library_file.h"
#include "model/check_layout.h"
#include "model/nodes.h"
#include "view/recompute.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>

// Any bytes as the clipboard file, pasted at the open end of a small layout as Edit Paste does:
// whatever is taken or refused, the node graph is sound afterwards and the layout outside the
// open end is as it was. Run from a folder that holds lot_test.trk and lot_test.frm.
namespace {

// A turnout with two open ends; the paste goes to node 3.
const char* const kBase = "+ 4\r\n@ 1 1 0 0 0\r\n1 \"G1\" 0 2\r\n2 \"WL\" 0 4 3\r\n"
                          "3 \"END\" 0\r\n4 \"END\" 0\r\n";

// The file goes when the run ends.
struct ScratchFile {
    std::string path;
    ~ScratchFile() { std::remove(path.c_str()); }
};

AppState& fuzzState() {
    static ScratchFile scratch;
    static Platform platform;
    static AppState state(platform);
    static bool made = false;
    if (!made) {
        made = true;
        std::istringstream library(kFuzzLibrary);
        LoadTrackLibrary(state, library, "lot_test.trk");
        // One file per process, so that parallel jobs do not write each other's input, in
        // memory where there is a place for it: a disk's truncation costs more than the paste.
        const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm/" : "";
        state.TempFileName = folder + ("fuzz-clipboard-" + std::to_string(getpid()) + ".lot");
        scratch.path = state.TempFileName;
    }
    return state;
}

void require(bool sound, const std::string& problems) {
    if (!sound) {
        std::fprintf(stderr, "%s\n", problems.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AppState& state = fuzzState();
    NewLayout(state);
    require(ReadLayoutText(state, kBase, false), "the base layout does not read");
    RenumberNodes(state);
    TrackNode* end = FindNodeByNumber(state.layout, 3);
    TrackNode* other = FindNodeByNumber(state.layout, 4);
    state.layout.CurNode = end;
    state.TempFileNodes = 0;
    FILE* file = std::fopen(state.TempFileName.c_str(), "wb");
    require(file != nullptr, "cannot write " + state.TempFileName);
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    PasteTrack(state);
    const std::string problems = CheckLayout(state);
    require(problems.empty(), problems);
    require(FindNodeByNumber(state.layout, 4) == other && other->isOpenEnd(),
            "the paste reached beyond its open end");
    return 0;
}
