// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/track_list.h"

#include "files/atomic_file.h"
#include "files/bill_of_materials.h"
#include "files/file_dialogs.h"
#include "files/files_context.h"
#include "files/text_fields.h"
#include "kinds/kind_behaviour.h"
#include "library/line_reader.h"
#include "platform/reports.h"
#include "platform/wait_cursor.h"
#include "units/numbers.h"
#include "view/node_info.h"

#include <vector>

namespace {

// A piece line with the usual short name and a few digits before the point.
constexpr size_t kTypicalLine = 44;

// The degree sign of the Windows character set, which the list is written in.
constexpr char kDegreeSign = '\xB0';

// Appends one line for the piece: name, x, y, heading in degrees and, for kinds with a length,
// length and bend. The widths are minimums: a 12-letter name is not cut but pushes the rest of its
// line two places right.
void appendPieceLine(FilesContext& state, std::string& out, const TrackNode& node) {
    const bool inch = state.units.InchUnits;
    out += "    ";
    AppendLeft(out, node.type->name, 10);
    out += ' ';
    AppendRight(out, FormatLengthText(node.x, 1, inch), 6);
    out += ' ';
    AppendRight(out, FormatLengthText(node.y, 1, inch), 6);
    out += ' ';
    AppendRight(out, FormatNumberText(RadToDeg(node.angle), 1), 6);
    out += kDegreeSign;
    out += ' ';
    // Kinds without a length of their own end their line after the degree sign and a space.
    if (HasNodeLength(*node.type)) {
        out += FormatLengthText(node.flexLength, 2, inch);
        out += FlexBendText(node, 2, inch);
    }
    out += "\r\n";
}

} // namespace

void ListTree(FilesContext& state, std::string& out, TrackNode* node) {
    // Each entry is a block still to list, opened by its turnout's number; the stack keeps a
    // long chain of turnouts from nesting calls.
    struct Block {
        TrackNode* node;
        int turnout;
    };
    // -1 marks the root block, which no turnout opens, so the test below gives it no number line.
    std::vector<Block> blocks{{node, -1}};
    while (!blocks.empty()) {
        // Copied before the pop, since the entry is gone after it and the pushes below may reuse
        // its place.
        const Block block = blocks.back();
        blocks.pop_back();
        if (block.turnout >= 0) {
            AppendInt(out, block.turnout, 3);
            out += "\r\n";
        }
        TrackNode* n = block.node;
        while (true) {
            // An open end is a node with no ends, not a null link, so a null root or follower
            // means a broken tree; the lines below read n without testing it again.
            if (!n) {
                FatalError(*state.platform, "zero node");
            }
            // prev holds the address of the pointer that leads to this node, so it must point back
            // at n. A mismatch is reported and the listing goes on, as it follows only next.
            if (!n->prev || *n->prev != n) {
                ReportError(*state.platform, "this->prev->next!=this");
            }
            appendPieceLine(state, out, *n);
            const int ends = n->ends();
            if (ends == 0) {
                out += "\r\n";
                break;
            }
            if (ends > 1) {
                // Pushed last to first, so that end 0 is popped first and everything beyond it is
                // listed before end 1. With two ends on node 7 the stack gets end 1, then end 0,
                // and each block later opens with "  7".
                for (int i = ends - 1; i >= 0; --i) {
                    blocks.push_back({n->next[static_cast<size_t>(i)], n->number});
                }
                break;
            }
            n = n->next[0];
        }
    }
}

void TrackListText(FilesContext& state, std::string& out) {
    const TrackLibrary& library = state.library;
    const bool inch = state.units.InchUnits;
    out += "Layout " + BaseName(state.LayoutFileName) + "\r\n";
    out += "Track type " + BaseName(library.LibraryPath) + "\r\n";
    out += inch ? "Measurement units Inches\r\n\r\n" : "Measurement units Millimeters\r\n\r\n";
    // Room for the whole list, so that the text of a large layout is not copied as it grows.
    out.reserve(out.size() + state.layout.nodePool.live() * kTypicalLine);
    for (int layer = 0; layer < kLayerCount; ++layer) {
        out += FormatText("Track coordinates, layer %d\r\n", layer + 1);
        ListTree(state, out, state.layout.LayerRoot[static_cast<size_t>(layer)]);
    }
    out += "\r\n\r\nBill of materials:\r\n";
    const BillOfMaterials bill = CountBill(state);
    for (const BillEntry& entry : bill.entries) {
        // The length beside a flexible kind is the total of the whole bill, not a sum kept in the
        // entry; other kinds leave that column empty.
        out += FormatText("%-10s %3d %s", entry.last->name.c_str(), entry.count,
                          HasNodeLength(*entry.first) ? FormatLength(bill.flexTotal, 1, inch) : "");
        if (HasNodeLength(*entry.first) && bill.bentCount > 0) {
            out += FormatText(", %d bent, %s long, radius down to %s", bill.bentCount,
                              FormatLength(bill.bentTotal, 1, inch),
                              FormatLength(bill.tightestRadius, 1, inch));
        }
        out += "\r\n";
    }
}

void WriteTrackList(FilesContext& state) {
    const auto path = ChooseSaveFile(*state.platform, SaveKind::List);
    if (!path) {
        return;
    }
    // Set up only once the dialog has returned a path; it lasts until the function returns.
    WaitCursorScope wait(*state.platform);
    std::string text;
    TrackListText(state, text);
    WriteFailure failure;
    // The text is complete before the file is touched. Any result but Written is reported, with
    // the reason worded from the step and error left in failure.
    if (WriteFileAtomically(*path, text, &failure) != WriteResult::Written) {
        ReportError(*state.platform, "Cannot save track list %s\n%s", path->c_str(),
                    WriteFailureReason(*path, failure).c_str());
    }
}
