// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/layout_reader.h"

#include "app/app_state.h"
#include "files/layout_file.h"
#include "library/library_file.h"
#include "model/check_layout.h"
#include "model/nodes.h"
#include "view/recompute.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Run from a folder that holds lot_test.trk and lot_test.frm, so that "$" and "F" records can
// load them.
namespace {

// A turnout with nodes 3 and 4 open; paste() puts its text at node 3.
const char* const kBase = "+ 4\r\n@ 1 1 0 0 0\r\n1 \"G1\" 0 2\r\n2 \"WL\" 0 4 3\r\n"
                          "3 \"END\" 0\r\n4 \"END\" 0\r\n";

void requireSound(const AppState& state) {
    const std::string problems = CheckLayout(state);
    if (!problems.empty()) {
        std::fprintf(stderr, "%s\n", problems.c_str());
        std::abort();
    }
}

// Recomputes before writing, so that each saved text comes from a layout brought up to date and
// two saves can be compared.
std::string saved(AppState& state) {
    RecomputeLayout(state);
    std::string text;
    WriteLayout(state, text);
    return text;
}

// What the reader took must come back from what the writer made of it, and settle there.
void requireRoundTrip(AppState& state) {
    // The first text may differ from the second, which is no failure. From the second on, reading
    // and saving must give the same text again, byte for byte.
    const std::string first = saved(state);
    if (!ReadLayoutText(state, first, false)) {
        std::abort();
    }
    const std::string second = saved(state);
    if (!ReadLayoutText(state, second, false) || saved(state) != second) {
        std::abort();
    }
}

// Builds its own state for each input, so that a library or layout changed by one text cannot
// affect the next.
void open(std::string_view text) {
    Platform platform;
    AppState state(platform);
    LoadTrackLibrary(state, "lot_test.trk");
    NewLayout(state);
    if (ReadLayoutText(state, text, false)) {
        requireSound(state);
        requireRoundTrip(state);
    }
    // Reached after a refusal too: a text that is turned down halfway must still leave a sound
    // graph.
    requireSound(state);
}

void paste(std::string_view text) {
    Platform platform;
    AppState state(platform);
    LoadTrackLibrary(state, "lot_test.trk");
    NewLayout(state);
    if (!ReadLayoutText(state, kBase, false)) {
        std::abort();
    }
    RenumberNodes(state);
    TrackNode* end = FindNodeByNumber(state.layout, 3);
    state.layout.CurNode = end;
    // The address of the pointer that leads to the open end. It is taken before the read, because
    // afterwards it tells whether something else now stands in the end's place.
    TrackNode** slot = end->prev;
    // When the text was taken and replaced the open end, the old node is out of the graph: it is
    // discarded, and the current node moves to its successor. A text that was taken but put
    // nothing there leaves the slot as it was and passes. A refusal must not have changed the
    // slot.
    if (ReadLayoutText(state, text, true) && *slot != end) {
        DiscardNode(state.layout, end);
        state.layout.CurNode = *slot;
    } else if (*slot != end) {
        std::abort();
    }
    requireSound(state);
    requireRoundTrip(state);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    open(text);
    paste(text);
    return 0;
}
