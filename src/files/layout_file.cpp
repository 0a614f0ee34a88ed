// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/layout_file.h"

#include "files/files_context.h"
#include "files/text_fields.h"
#include "geometry/flex_path.h"
#include "kinds/kind_behaviour.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"

#include <cctype>
#include <cmath>

namespace {

constexpr size_t kTypicalRecord = 40;
constexpr int kBendDecimals = 6;

// A negative value that rounds to zero is written "-0.00" and reads back as minus zero; keeping
// that sign gives the same text at the next save.
std::string fileNumber(double value, int decimals) {
    if (value == 0.0 && std::signbit(value)) {
        return std::string("-") + FormatNumber(0.0, decimals);
    }
    return FormatNumber(value, decimals);
}

// A bent piece follows its length with its bend, which a reader that knows no bends passes
// over: "R radius length" for an arc, "E start-radius radius length" for an easement, the
// length again to the micrometre, as a joined loop closes only with it.
void appendBend(std::string& out, const TrackNode& node) {
    if (!FlexIsBent(node)) {
        return;
    }
    const bool easement = node.flexStartRadius != node.flexRadius;
    out += easement ? " E " : " R ";
    if (easement) {
        out += fileNumber(node.flexStartRadius, kBendDecimals);
        out += ' ';
    }
    out += fileNumber(node.flexRadius, kBendDecimals);
    out += ' ';
    out += fileNumber(node.flexLength, kBendDecimals);
}

void appendNodeRecord(std::string& out, const TrackNode& node) {
    AppendInt(out, node.number, 3);
    out += " \"";
    out += node.type->name;
    out += "\" ";
    // Short names are padded to a common column; a long one gets (length - 10) blanks, which is
    // what a negative field width does to the empty string in between.
    const size_t length = node.type->name.size();
    out.append(length <= 10 ? 10 - length : length - 10, ' ');
    out += ' ';
    AppendInt(out, node.type->variant);
    for (int i = 0; i < node.ends(); ++i) {
        out += ' ';
        AppendInt(out, node.next[i] ? node.next[i]->number : 0, 3);
    }
    if (HasNodeLength(*node.type)) {
        out += "   0   0 ";
        AppendLeft(out, fileNumber(node.flexLength, 2), 8);
        appendBend(out, node);
    }
    out += "\r\n";
}

bool brokenMainLine(const TrackNode& node) {
    return node.ends() > 0 && node.next[0] == nullptr;
}

// Walks the tree as WriteTracks does and stops where it stops, writing `write` for each node.
template <typename Write> bool walkRecords(FilesContext& state, TrackNode* node, Write&& write) {
    TrackNode* broken = WalkTree(node, [&](TrackNode* visited) {
        write(*visited);
        return brokenMainLine(*visited);
    });
    if (broken) {
        ReportError(*state.platform, "unexpected ZERO next track");
        return false;
    }
    return true;
}

} // namespace

std::string RecordedFileName(std::string_view path, std::string_view extension) {
    const size_t slash = path.find_last_of("/\\");
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot + extension.size() == name.size()) {
        bool same = true;
        for (size_t i = 0; i < extension.size(); ++i) {
            same = same && std::tolower(static_cast<unsigned char>(name[dot + i])) == extension[i];
        }
        if (same) {
            name.replace(dot, extension.size(), extension);
        }
    }
    return name;
}

bool WriteTracks(FilesContext& state, std::string& out, TrackNode* node) {
    return walkRecords(state, node, [&](const TrackNode& n) { appendNodeRecord(out, n); });
}

void WriteLayout(FilesContext& state, std::string& out) {
    // Without a library or frame there is no name to record, and ".trk" alone would never be
    // found again.
    if (!state.library.LibraryPath.empty()) {
        out += "$ " + RecordedFileName(state.library.LibraryPath, ".trk") + "\r\n";
    }
    if (!state.frame.FramePath.empty()) {
        out += "F " + RecordedFileName(state.frame.FramePath, ".frm") + "\r\n";
    }
    out += state.units.InchUnits ? "M inch\r\n" : "M mm\r\n";
    out += "+ ";
    bool renumbered = false;
    const int32_t count = RenumberNodes(state, &renumbered);
    AppendInt(out, count);
    if (renumbered) {
        state.platform->invalidateView();
    }
    out += "\r\n";
    // Room for the usual node record, so that the text of a large layout is not copied over
    // and over as it grows.
    out.reserve(out.size() + static_cast<size_t>(count) * kTypicalRecord);
    std::string heights;
    std::string hidden;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        TrackNode* root = state.layout.LayerRoot[layer];
        out += "@ ";
        AppendInt(out, layer + 1);
        out += ' ';
        AppendInt(out, root->number);
        out += ' ';
        out += fileNumber(root->x, 6);
        out += ' ';
        out += fileNumber(root->y, 6);
        out += ' ';
        out += fileNumber(RadToDeg(root->angle), 6);
        out += "\r\n";
        // The height and the hidden records follow all the node records of the layer; one walk
        // gathers all three, which matters once the layer no longer fits in the caches.
        heights.clear();
        hidden.clear();
        const bool whole = walkRecords(state, root, [&](const TrackNode& n) {
            appendNodeRecord(out, n);
            if (n.fixedZ()) {
                heights += "Z ";
                AppendInt(heights, n.number, 3);
                heights += ' ';
                AppendLeft(heights, fileNumber(n.z, 2), 8);
                heights += "\r\n";
            }
            if (n.hidden()) {
                hidden += "H ";
                AppendInt(hidden, n.number, 3);
                hidden += "\r\n";
            }
        });
        // Each of the three kinds of record reports a broken line.
        if (!whole) {
            ReportError(*state.platform, "unexpected ZERO next track");
            ReportError(*state.platform, "unexpected ZERO next track");
        }
        out += heights;
        out += hidden;
    }
}
