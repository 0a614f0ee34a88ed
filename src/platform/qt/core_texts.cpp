// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/core_texts.h"

#include "platform/qt/file_names.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

// Turns messages that the core has already formatted in English into the language of the user
// interface. A text is looked up whole first; failing that, it is matched against regular
// expressions made from the table's printf formats, its values are taken out, and the translated
// format is filled with them, the %s values being translated the same way in turn. What fits no
// format is split into lines or comma-separated items. ScreenText is the way in, and it skips the
// whole search while a watch on the application reports that no text of the table has a
// translation.
constexpr const char* kContext = "Core";

// Kept by tools/core-texts, which lists the texts of the core and whose check fails while one
// of them is missing here.
constexpr const char* kCoreTexts[] = {
    QT_TRANSLATE_NOOP("Core", "Import track"),
    QT_TRANSLATE_NOOP("Core", "Catalogues"),
    QT_TRANSLATE_NOOP("Core", "A library changes only while no piece is laid"),
    QT_TRANSLATE_NOOP("Core", "Discard all editing?"),
    QT_TRANSLATE_NOOP("Core", "Menu: %d"),
    QT_TRANSLATE_NOOP("Core", "%s already exists.\nDo you want to replace it?"),
    QT_TRANSLATE_NOOP("Core", "Export Parts List"),
    QT_TRANSLATE_NOOP("Core", "CSV parts lists"),
    QT_TRANSLATE_NOOP("Core", "Missing file: %s"),
    QT_TRANSLATE_NOOP("Core", "Missing file: %s (taken off the recent files)"),
    QT_TRANSLATE_NOOP("Core", "Ferrovel did not end normally. Open the recovery copy of %s from "
                              "%s?\nNo deletes the copy."),
    QT_TRANSLATE_NOOP("Core",
                      "The recovery copy of %s is kept as %s: the next start offers it again."),
    QT_TRANSLATE_NOOP("Core", "Cannot write a recovery copy in %s\nYour unsaved work is not "
                              "protected by recovery copies: save it to keep it."),
    QT_TRANSLATE_NOOP("Core", "record that cannot be read"),
    QT_TRANSLATE_NOOP("Core", "bad number, %s"),
    QT_TRANSLATE_NOOP("Core", "bad number"),
    QT_TRANSLATE_NOOP("Core", "geometry differs by %s mm"),
    QT_TRANSLATE_NOOP("Core", "geometry differs by %s\xc2\xb0"),
    QT_TRANSLATE_NOOP("Core", "geometry differs"),
    QT_TRANSLATE_NOOP("Core", "cannot read: %s"),
    QT_TRANSLATE_NOOP("Core", "not a catalogue: %s"),
    QT_TRANSLATE_NOOP("Core", "S-curve or easement"),
    QT_TRANSLATE_NOOP("Core", "turnout with a long straight lead"),
    QT_TRANSLATE_NOOP("Core", "wye"),
    QT_TRANSLATE_NOOP("Core", "curved turnout with unequal angles"),
    QT_TRANSLATE_NOOP("Core", "curved turnout with a straight lead"),
    QT_TRANSLATE_NOOP("Core", "three-way turnout with curved routes"),
    QT_TRANSLATE_NOOP("Core", "staggered three-way turnout"),
    QT_TRANSLATE_NOOP("Core", "three-way turnout with a long straight lead"),
    QT_TRANSLATE_NOOP("Core", "crossover or double track"),
    QT_TRANSLATE_NOOP("Core", "slip"),
    QT_TRANSLATE_NOOP("Core", "crossing with unequal arms"),
    QT_TRANSLATE_NOOP("Core", "turntable with tracks in more than five groups"),
    QT_TRANSLATE_NOOP("Core", "turnout whose route bends both ways"),
    QT_TRANSLATE_NOOP("Core", "three-way turnout whose route bends both ways"),
    QT_TRANSLATE_NOOP("Core", "slip with unequal arms"),
    QT_TRANSLATE_NOOP("Core", "double track with staggered ends"),
    QT_TRANSLATE_NOOP("Core", "buffer stop on a curve"),
    QT_TRANSLATE_NOOP("Core", "buffer stop"),
    QT_TRANSLATE_NOOP("Core", "S-curve or easement of more than six parts"),
    QT_TRANSLATE_NOOP("Core", "no ends"),
    QT_TRANSLATE_NOOP("Core", "ends that match no piece we can lay"),
    QT_TRANSLATE_NOOP("Core", "a ) without its ("),
    QT_TRANSLATE_NOOP("Core", "the pattern is too large"),
    QT_TRANSLATE_NOOP("Core", "groups nest more than %d deep"),
    QT_TRANSLATE_NOOP("Core", "lookahead is not supported"),
    QT_TRANSLATE_NOOP("Core", "a ( without its )"),
    QT_TRANSLATE_NOOP("Core", "nothing to repeat before %c"),
    QT_TRANSLATE_NOOP("Core", "an anchor cannot repeat"),
    QT_TRANSLATE_NOOP("Core", "a count above %d"),
    QT_TRANSLATE_NOOP("Core", "a count in braces is malformed"),
    QT_TRANSLATE_NOOP("Core", "a \\ at the end of the pattern"),
    QT_TRANSLATE_NOOP("Core", "\\c needs a letter"),
    QT_TRANSLATE_NOOP("Core", "\\%c needs %zu hex digits"),
    QT_TRANSLATE_NOOP("Core", "\\u above \\u00ff is no single byte"),
    QT_TRANSLATE_NOOP("Core", "back-references are not supported"),
    QT_TRANSLATE_NOOP("Core", "no class [:%s:]"),
    QT_TRANSLATE_NOOP("Core", "a [ without its ]"),
    QT_TRANSLATE_NOOP("Core", "a range in brackets is malformed"),
    QT_TRANSLATE_NOOP("Core", "line %d: %s"),
    QT_TRANSLATE_NOOP("Core", "line %d: the record has no header"),
    QT_TRANSLATE_NOOP("Core", "line %d: the quote around the record's header is not closed"),
    QT_TRANSLATE_NOOP("Core", "line %d: a number is missing"),
    QT_TRANSLATE_NOOP("Core", "holds a NUL byte"),
    QT_TRANSLATE_NOOP("Core", "holds no TURNOUT record"),
    QT_TRANSLATE_NOOP("Core", "step %s in to node %d"),
    QT_TRANSLATE_NOOP("Core", "step %s mm to node %d"),
    QT_TRANSLATE_NOOP("Core", "height (in)"),
    QT_TRANSLATE_NOOP("Core", "height (mm)"),
    QT_TRANSLATE_NOOP("Core", "station (in)"),
    QT_TRANSLATE_NOOP("Core", "station (mm)"),
    QT_TRANSLATE_NOOP("Core", "node %d to node %d"),
    QT_TRANSLATE_NOOP("Core", "node %d"),
    QT_TRANSLATE_NOOP("Core", "Too steep: a step of %s from node %d to node %d"),
    QT_TRANSLATE_NOOP("Core", "Too steep: %s %% from node %d to node %d"),
    QT_TRANSLATE_NOOP("Core", "and %s more too steep, not listed"),
    QT_TRANSLATE_NOOP("Core", "Too low: node %d crosses node %d at %s, %s apart in height"),
    QT_TRANSLATE_NOOP("Core", "Too close: node %d passes node %d at %s, %s apart, %s in height"),
    QT_TRANSLATE_NOOP("Core", "and %s more too low or close, not listed"),
    QT_TRANSLATE_NOOP(
        "Core",
        "Gap: node %d (z %s) misses node %d (z %s) by %s and %s\xC2\xB0; Join can close it"),
    QT_TRANSLATE_NOOP("Core", "and %s more gap, not listed"),
    QT_TRANSLATE_NOOP("Core", "and %s more gaps, not listed"),
    QT_TRANSLATE_NOOP("Core", "Height step: %s where node %d meets node %d, both at fixed heights"),
    QT_TRANSLATE_NOOP("Core", "Height step: %s where node %d meets node %d"),
    QT_TRANSLATE_NOOP("Core", "and %s more height step, not listed"),
    QT_TRANSLATE_NOOP("Core", "and %s more height steps, not listed"),
    QT_TRANSLATE_NOOP("Core", "Off the board: %s runs into a room wall"),
    QT_TRANSLATE_NOOP("Core", "Off the board: %s reaches %s past the board's edge"),
    QT_TRANSLATE_NOOP("Core", "Off the board: %s reaches %s into an opening"),
    QT_TRANSLATE_NOOP("Core", "and %s more off the board, not listed"),
    QT_TRANSLATE_NOOP("Core", "and %s more near the edge, not listed"),
    QT_TRANSLATE_NOOP("Core", "%zu join closes the track"),
    QT_TRANSLATE_NOOP("Core", "%zu joins close the track"),
    QT_TRANSLATE_NOOP("Core", "%zu join closes the track within the tolerance"),
    QT_TRANSLATE_NOOP("Core", "%zu joins close the track, %zu of them within the tolerance"),
    QT_TRANSLATE_NOOP("Core", "No problems found; %s."),
    QT_TRANSLATE_NOOP("Core", "%zu too steep"),
    QT_TRANSLATE_NOOP("Core", "%zu too low or close"),
    QT_TRANSLATE_NOOP("Core", "%zu gap"),
    QT_TRANSLATE_NOOP("Core", "%zu gaps"),
    QT_TRANSLATE_NOOP("Core", "%zu height step"),
    QT_TRANSLATE_NOOP("Core", "%zu height steps"),
    QT_TRANSLATE_NOOP("Core", "%zu off the board"),
    QT_TRANSLATE_NOOP("Core", "%zu near the edge"),
    QT_TRANSLATE_NOOP("Core", "%zu problem found (%s); %s."),
    QT_TRANSLATE_NOOP("Core", "%zu problems found (%s); %s."),
    QT_TRANSLATE_NOOP("Core", "no join closes the track"),
    QT_TRANSLATE_NOOP("Core", "no open end meets another node"),
    QT_TRANSLATE_NOOP("Core", "Near the edge: %s passes %s from the board's edge"),
    QT_TRANSLATE_NOOP("Core", "Near the edge: %s passes %s from an opening's edge"),
    QT_TRANSLATE_NOOP("Core", "Near the edge: %s passes %s from a room wall"),
    QT_TRANSLATE_NOOP("Core", "Cannot save frame %s\n%s"),
    QT_TRANSLATE_NOOP("Core", "Baseboard"),
    QT_TRANSLATE_NOOP("Core", "Load Frame"),
    QT_TRANSLATE_NOOP("Core", "Frame files"),
    QT_TRANSLATE_NOOP("Core", "Save Frame"),
    QT_TRANSLATE_NOOP("Core", "Choose at least one layer to export"),
    QT_TRANSLATE_NOOP("Core", "The resolution must be a whole number from %d to %d dpi"),
    QT_TRANSLATE_NOOP("Core", "Modify"),
    QT_TRANSLATE_NOOP("Core", "Rotate"),
    QT_TRANSLATE_NOOP("Core", "no current node for align"),
    QT_TRANSLATE_NOOP("Core", "no shift node for align"),
    QT_TRANSLATE_NOOP("Core", "no hit node for align"),
    QT_TRANSLATE_NOOP("Core", "no flexible track in the library for align"),
    QT_TRANSLATE_NOOP("Core", "Align"),
    QT_TRANSLATE_NOOP("Core", "Lay Track"),
    QT_TRANSLATE_NOOP("Core", "Insert Track"),
    QT_TRANSLATE_NOOP("Core", "Change Track"),
    QT_TRANSLATE_NOOP("Core", "Can't change to fewer nodes"),
    QT_TRANSLATE_NOOP("Core", "You must delete the branches first"),
    QT_TRANSLATE_NOOP("Core", "Delete"),
    QT_TRANSLATE_NOOP("Core", "Cut"),
    QT_TRANSLATE_NOOP("Core", "Swap"),
    QT_TRANSLATE_NOOP("Core", "Hidden"),
    QT_TRANSLATE_NOOP("Core", "no current node for join"),
    QT_TRANSLATE_NOOP("Core", "no hit node for join"),
    QT_TRANSLATE_NOOP("Core", "Current & Hit Node are the same node"),
    QT_TRANSLATE_NOOP("Core", "Join starts at an open end: node %d carries track already"),
    QT_TRANSLATE_NOOP("Core", "no flexible track in the library for join"),
    QT_TRANSLATE_NOOP(
        "Core",
        "No join from node %d to node %d has the minimum radius %s: it would need a radius of %s"),
    QT_TRANSLATE_NOOP("Core", "No join from node %d reaches node %d: it lies behind the current "
                              "node or faces away from it"),
    QT_TRANSLATE_NOOP("Core", "Join"),
    QT_TRANSLATE_NOOP("Core", "Move Layer"),
    QT_TRANSLATE_NOOP("Core", "%d x %d pixels"),
    QT_TRANSLATE_NOOP("Core", "%s x %s mm"),
    QT_TRANSLATE_NOOP("Core", "%d sheets"),
    QT_TRANSLATE_NOOP("Core", "page %d:%d of %d:%d"),
    QT_TRANSLATE_NOOP("Core", "%zu piece names left out where they would overlap"),
    QT_TRANSLATE_NOOP("Core", "Nothing to export to %s: the chosen layers hold no track"),
    QT_TRANSLATE_NOOP(
        "Core", "Cannot export %s: it would be %s; choose a smaller scale or a lower resolution"),
    QT_TRANSLATE_NOOP("Core", "Cannot export %s: it would be %s; choose a smaller scale"),
    QT_TRANSLATE_NOOP("Core",
                      "Cannot export %s: the model would be %s, more than a glTF file holds"),
    QT_TRANSLATE_NOOP("Core",
                      "Cannot export %s: the model would be %s, more than an STL file holds"),
    QT_TRANSLATE_NOOP("Core", "Cannot write %s\n%s"),
    QT_TRANSLATE_NOOP("Core", "zero next node on %d"),
    QT_TRANSLATE_NOOP("Core", "error opening file"),
    QT_TRANSLATE_NOOP("Core", "Can only paste to END node"),
    QT_TRANSLATE_NOOP("Core", "Paste"),
    QT_TRANSLATE_NOOP("Core", "Load error"),
    QT_TRANSLATE_NOOP("Core", "Nothing to paste: copy or cut some track first"),
    QT_TRANSLATE_NOOP("Core", "Open Layout"),
    QT_TRANSLATE_NOOP("Core", "Layout files"),
    QT_TRANSLATE_NOOP("Core", "Load track"),
    QT_TRANSLATE_NOOP("Core", "Track files"),
    QT_TRANSLATE_NOOP("Core", "Save Layout"),
    QT_TRANSLATE_NOOP("Core", "Save List"),
    QT_TRANSLATE_NOOP("Core", "List files"),
    QT_TRANSLATE_NOOP("Core", "Cannot save layout %s\n%s"),
    QT_TRANSLATE_NOOP("Core", "File load error"),
    QT_TRANSLATE_NOOP("Core", "File load error\n%s"),
    QT_TRANSLATE_NOOP("Core", "unexpected ZERO next track"),
    QT_TRANSLATE_NOOP("Core", "a number is too large: %s"),
    QT_TRANSLATE_NOOP("Core", "a number is not a number: %s"),
    QT_TRANSLATE_NOOP("Core", "a number has text after it: %s"),
    QT_TRANSLATE_NOOP("Core", "the track library %s that the layout names cannot be found"),
    QT_TRANSLATE_NOOP("Core", "the frame file %s that the layout names cannot be found"),
    QT_TRANSLATE_NOOP("Core", "the paste record (P) comes before the count record (+)"),
    QT_TRANSLATE_NOOP("Core", "the paste record (P) names node %ld, beyond the count %ld"),
    QT_TRANSLATE_NOOP("Core", "the line is no record of a layout file: %s"),
    QT_TRANSLATE_NOOP("Core", "the count record (+) holds a negative count: %ld"),
    QT_TRANSLATE_NOOP("Core", "the count record (+) names %ld nodes"),
    QT_TRANSLATE_NOOP("Core", "the layer record (@) comes before the count record (+)"),
    QT_TRANSLATE_NOOP("Core", "the layer number %ld is not one of 1 to %d"),
    QT_TRANSLATE_NOOP("Core", "the root node %ld of layer %ld is beyond the count %ld"),
    QT_TRANSLATE_NOOP("Core", "no node record gives the root node %ld of layer %d"),
    QT_TRANSLATE_NOOP("Core", "the %c record comes before the count record (+)"),
    QT_TRANSLATE_NOOP("Core", "the %c record names node %ld"),
    QT_TRANSLATE_NOOP("Core", "the %c record names node %ld, beyond the count %ld"),
    QT_TRANSLATE_NOOP("Core", "the %c record names node %ld, which no node record gave before it"),
    QT_TRANSLATE_NOOP("Core", "the node record has no track name in double quotes"),
    QT_TRANSLATE_NOOP("Core", "the node record comes before the count record (+)"),
    QT_TRANSLATE_NOOP("Core", "the node number %ld is beyond the count %ld"),
    QT_TRANSLATE_NOOP("Core", "the track library %s has no piece \"%s\" of variant %d"),
    QT_TRANSLATE_NOOP("Core", "node %ld follows no earlier piece or layer record (a broken link)"),
    QT_TRANSLATE_NOOP("Core", "node %ld is given a second time"),
    QT_TRANSLATE_NOOP("Core", "the node records give more than %d nodes"),
    QT_TRANSLATE_NOOP("Core", "the piece of node %ld leads on to node %ld, beyond the count %ld"),
    QT_TRANSLATE_NOOP("Core", "the length of a flexible piece is negative: %s"),
    QT_TRANSLATE_NOOP("Core", "the radius of a flexible piece is below %s mm: %s"),
    QT_TRANSLATE_NOOP("Core", "a bent flexible piece has the radius 0"),
    QT_TRANSLATE_NOOP("Core", "a flexible piece turns more than %d times"),
    QT_TRANSLATE_NOOP("Core",
                      "an end of a piece leads on to a node that no record gives (a broken link)"),
    QT_TRANSLATE_NOOP("Core",
                      "%ld ends of pieces lead on to nodes that no record gives (broken links)"),
    QT_TRANSLATE_NOOP(
        "Core", "the file holds %zu nodes, and %ld layers need a root of their own beside them"),
    QT_TRANSLATE_NOOP("Core", "Too many nodes in file: a layout holds at most %d\n%s"),
    QT_TRANSLATE_NOOP("Core", "File too large: %s\n%s"),
    QT_TRANSLATE_NOOP("Core", "a bent flexible piece lacks its radius or its length"),
    QT_TRANSLATE_NOOP(
        "Core",
        "the track library is named after the first nodes; its record ($) must come before them"),
    QT_TRANSLATE_NOOP("Core", "the line cannot be read"),
    QT_TRANSLATE_NOOP("Core", "zero node"),
    QT_TRANSLATE_NOOP("Core", "this->prev->next!=this"),
    QT_TRANSLATE_NOOP("Core", "Cannot save track list %s\n%s"),
    QT_TRANSLATE_NOOP("Core", "the folder is read-only, so %s cannot be replaced safely"),
    QT_TRANSLATE_NOOP("Core", "no permission to replace %s"),
    QT_TRANSLATE_NOOP("Core", "no permission to write %s"),
    QT_TRANSLATE_NOOP("Core", "%s is a folder"),
    QT_TRANSLATE_NOOP("Core", "%s is not a plain file"),
    QT_TRANSLATE_NOOP("Core", "the links to %s go round in a circle"),
    QT_TRANSLATE_NOOP("Core", "%s is in use"),
    QT_TRANSLATE_NOOP("Core", "cannot save: %s"),
    QT_TRANSLATE_NOOP("Core", "the system gave no reason"),
    QT_TRANSLATE_NOOP("Core", "the disk is full"),
    QT_TRANSLATE_NOOP("Core", "the disk quota is used up"),
    QT_TRANSLATE_NOOP("Core", "the disk is read-only"),
    QT_TRANSLATE_NOOP("Core", "the file would be too large"),
    QT_TRANSLATE_NOOP("Core", "the disk reported an error"),
    QT_TRANSLATE_NOOP("Core", "the folder is read-only"),
    QT_TRANSLATE_NOOP("Core", "the folder does not exist"),
    QT_TRANSLATE_NOOP("Core", "the name is too long"),
    QT_TRANSLATE_NOOP("Core", "too many files are open"),
    QT_TRANSLATE_NOOP("Core", "the first track's start"),
    QT_TRANSLATE_NOOP("Core", "the first track's end"),
    QT_TRANSLATE_NOOP("Core", "the second track's start"),
    QT_TRANSLATE_NOOP("Core", "the second track's end"),
    QT_TRANSLATE_NOOP("Core", "its start"),
    QT_TRANSLATE_NOOP("Core", "its end"),
    QT_TRANSLATE_NOOP("Core", "the points"),
    QT_TRANSLATE_NOOP("Core", "the straight end"),
    QT_TRANSLATE_NOOP("Core", "the diverging end"),
    QT_TRANSLATE_NOOP("Core", "the left end"),
    QT_TRANSLATE_NOOP("Core", "the right end"),
    QT_TRANSLATE_NOOP("Core", "the end of the first route"),
    QT_TRANSLATE_NOOP("Core", "the end of the second route"),
    QT_TRANSLATE_NOOP("Core", "the end of the third route"),
    QT_TRANSLATE_NOOP("Core", "the end of the first branch"),
    QT_TRANSLATE_NOOP("Core", "the end of the second branch"),
    QT_TRANSLATE_NOOP("Core", "Number out of range\n%s"),
    QT_TRANSLATE_NOOP("Core", "positions must be whole numbers from %.0f to %.0f, each once"),
    QT_TRANSLATE_NOOP("Core", "positions must be whole numbers from 0 to %.0f, each once"),
    QT_TRANSLATE_NOOP("Core", "a step of %g degrees gives no tracks"),
    QT_TRANSLATE_NOOP("Core", "a step of %g degrees gives %.0f tracks"),
    QT_TRANSLATE_NOOP("Core", "an end of the piece lies more than %s mm from its start"),
    QT_TRANSLATE_NOOP("Core", "Unknown track type %s\nline %d, file %s\n%s"),
    QT_TRANSLATE_NOOP("Core", "Missing track name\nline %d, file %s"),
    QT_TRANSLATE_NOOP("Core", "Unknown track type %s\nline %d, file %s"),
    QT_TRANSLATE_NOOP("Core", "Too many types\n%s"),
    QT_TRANSLATE_NOOP("Core", "a library holds at most %d rows, and %zu row from this line to the "
                              "end of the file is left out"),
    QT_TRANSLATE_NOOP("Core", "a library holds at most %d rows, and %zu rows from this line to the "
                              "end of the file are left out"),
    QT_TRANSLATE_NOOP("Core", "Missing file: roco-n.trk"),
    QT_TRANSLATE_NOOP("Core", "File not found: %s"),
    QT_TRANSLATE_NOOP("Core", "the track library %s that the layout names needs %zu rows, and a "
                              "library holds at most %d"),
    QT_TRANSLATE_NOOP("Core", "a number is infinite: %s"),
    QT_TRANSLATE_NOOP("Core", "a number is written in hexadecimal: %s"),
    QT_TRANSLATE_NOOP("Core", "a number is beyond the range -%s to %s: %s"),
    QT_TRANSLATE_NOOP("Core", "node %d: %s\n"),
    QT_TRANSLATE_NOOP("Core", "%s is not a node of the layout\n"),
    QT_TRANSLATE_NOOP("Core", "layer %d has no root\n"),
    QT_TRANSLATE_NOOP("Core", "Too many nodes: a layout holds at most %d"),
    QT_TRANSLATE_NOOP("Core", "Null track pointer"),
    QT_TRANSLATE_NOOP("Core", "the file is larger than the %zu MB that this kind of file may have"),
    QT_TRANSLATE_NOOP("Core", "the file cannot be read: %s"),
    QT_TRANSLATE_NOOP("Core", "it is a folder, a device or a pipe, not a file"),
    QT_TRANSLATE_NOOP("Core", "the file is not there"),
    QT_TRANSLATE_NOOP("Core", "the file may not be read (permission denied)"),
    QT_TRANSLATE_NOOP("Core", "Overview: %d sheets"),
    QT_TRANSLATE_NOOP("Core", ", %d left out (crossed)"),
    QT_TRANSLATE_NOOP("Core", "page %d:%d"),
    QT_TRANSLATE_NOOP("Core", "overview of %d:%d\n"),
    QT_TRANSLATE_NOOP("Core", "%lld pages will be printed. Continue?"),
    QT_TRANSLATE_NOOP("Core", "Cannot print\n%s"),
    QT_TRANSLATE_NOOP("Core", "cannot print: the printer could not be started"),
    QT_TRANSLATE_NOOP("Core", "%d sheet, %d left out"),
    QT_TRANSLATE_NOOP("Core", "%d sheet"),
    QT_TRANSLATE_NOOP("Core", "%d sheets, %d left out, and an overview"),
    QT_TRANSLATE_NOOP("Core", "%d sheets and an overview"),
    QT_TRANSLATE_NOOP("Core", "%d sheets, %d left out"),
    QT_TRANSLATE_NOOP("Core", "page %d:%d left out"),
    QT_TRANSLATE_NOOP("Core", "page %d:%d: cut here, lay this sheet over it"),
    QT_TRANSLATE_NOOP("Core", "page %d:%d lies over this strip"),
    QT_TRANSLATE_NOOP("Core", "%s, entered at %s"),
    QT_TRANSLATE_NOOP("Core", "%s, entered at end %d"),
    QT_TRANSLATE_NOOP("Core", "article number %s"),
    QT_TRANSLATE_NOOP("Core", "Too many nodes"),
    QT_TRANSLATE_NOOP("Core", "Too few corners: shape %d needs at least three"),
    QT_TRANSLATE_NOOP("Core", "Too few corners: shape %d needs at least two"),
    QT_TRANSLATE_NOOP(
        "Core", "Number out of range: corner %d of shape %d lies beyond %s mm from the origin"),
    QT_TRANSLATE_NOOP(
        "Core",
        "Too many corners: the board takes %d frame elements, and a frame holds at most %d"),
    QT_TRANSLATE_NOOP("Core", "Unknown tag type %s\nline %d, file %s\n%s"),
    QT_TRANSLATE_NOOP("Core", "Unknown tag type %s\nline %d, file %s"),
    QT_TRANSLATE_NOOP("Core", "the frame's line leads beyond %s mm from the origin"),
    QT_TRANSLATE_NOOP("Core", "too many elements in frame\n%s"),
    QT_TRANSLATE_NOOP("Core", "a frame holds at most %d elements"),
    QT_TRANSLATE_NOOP("Core", "Missing file: default.frm"),
    QT_TRANSLATE_NOOP("Core", "Node: NONE"),
    QT_TRANSLATE_NOOP("Core", "Node %d-%d, Distance=%s x=%s y=%s z=%s a=%s"),
    QT_TRANSLATE_NOOP("Core", "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s"),
    QT_TRANSLATE_NOOP("Core", "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s, "
                              "closes on node %d by %s and %s\xC2\xB0"),
    QT_TRANSLATE_NOOP("Core",
                      "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s fixed"),
    QT_TRANSLATE_NOOP("Core", "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s "
                              "fixed, closes on node %d by %s and %s\xC2\xB0"),
    QT_TRANSLATE_NOOP("Core",
                      "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s"),
    QT_TRANSLATE_NOOP("Core", "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s "
                              "r=%s, closes on node %d by %s and %s\xC2\xB0"),
    QT_TRANSLATE_NOOP(
        "Core", "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s fixed"),
    QT_TRANSLATE_NOOP("Core", "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s "
                              "r=%s fixed, closes on node %d by %s and %s\xC2\xB0"),
    QT_TRANSLATE_NOOP(
        "Core", "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s to %s"),
    QT_TRANSLATE_NOOP("Core", "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s "
                              "r=%s to %s, closes on node %d by %s and %s\xC2\xB0"),
    QT_TRANSLATE_NOOP(
        "Core",
        "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s to %s fixed"),
    QT_TRANSLATE_NOOP("Core", "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s "
                              "r=%s to %s fixed, closes on node %d by %s and %s\xC2\xB0"),
    QT_TRANSLATE_NOOP("Core", "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s, "
                              "closes on node %d by %s and %s\xC2\xB0"),
    QT_TRANSLATE_NOOP("Core", "Scale: %s %s, Offset: %s %s"),
    QT_TRANSLATE_NOOP("Core", "Extent: %s:%s:%s %s:%s:%s"),
};

// printf's conversions as the core writes them: flags, width, precision, length and kind.
const QRegularExpression& conversion() {
    // Group 1 is the kind alone, so "%zu" yields u and "%.0f" yields f. The percent sign is itself
    // a kind, which makes "%%" one match instead of the start of another conversion. A space
    // counts as a flag, as in printf: a bare "% d" inside a translated sentence is taken for a
    // conversion, so a literal percent sign has to be doubled there too.
    static const QRegularExpression pattern(
        QStringLiteral("%[-+ #0]*[0-9]*(?:\\.[0-9]+)?(?:hh|h|ll|l|z|j|t|L)?([diouxXeEfgGcs%])"));
    return pattern;
}

// The expression that finds a printed value of this kind again. Each branch holds exactly one
// capturing group, with inner groups written as (?:...), because translated() takes value i from
// group i + 1; a second capturing group would shift all values after it.
QString valuePattern(QChar kind) {
    switch (kind.toLatin1()) {
    case 's':
        // Lazy, so the value ends at the first place where the rest of the pattern still fits; as
        // the last value it stretches to the end of the text. It may be empty, and it may span
        // lines because makePattern lets the dot match a newline.
        return QStringLiteral("(.*?)");
    case 'c':
        return QStringLiteral("(.)");
    case 'e':
    case 'E':
    case 'f':
    case 'g':
    case 'G':
        // Takes what printf writes for a floating value, such as "12", "-0.5", "1.5e-07", "inf" or
        // "nan". Padding blanks are not part of it, so a format with a field width would fail to
        // match a padded value.
        return QStringLiteral("([-+]?(?:[0-9]+\\.?[0-9]*(?:[eE][-+]?[0-9]+)?|\\.[0-9]+|inf|nan))");
    case 'x':
    case 'X':
        return QStringLiteral("([0-9a-fA-F]+)");
    default:
        // The decimal kinds d, i and u, and o as well. The minus sign is allowed for all of them,
        // which does no harm to unsigned values, but a plus sign forced by a flag would not match.
        return QStringLiteral("(-?[0-9]+)");
    }
}

// One format of the table, prepared for recognising texts made from it. The capturing groups of
// match and the entries of isText run in step: isText[i] describes group i + 1.
struct Pattern {
    // Points at a string literal of kCoreTexts, which lives as long as the program, so a Pattern
    // can be copied and sorted freely. It is also the key under which the format's translation is
    // looked up.
    const char* source;
    QString prefix; // the literal text before the first value, which a match must begin with
    QRegularExpression match;
    std::vector<bool> isText; // per value: a %s, which may itself be a core text
};

// Walks the format from left to right, copying the fixed text in escaped form and putting a
// capturing group in place of each value. "line %d: %s" gets the prefix "line ", an expression
// that captures the number and the rest, and isText {false, true}.
Pattern makePattern(const char* source) {
    const QString text = QString::fromUtf8(source);
    Pattern pattern{source, QString(), QRegularExpression(), {}};
    // The pattern must take the whole text, from \A to \z. A closing $ would also match before a
    // final newline, and would blur formats that end in one, such as "node %d: %s\n".
    QString expression = QStringLiteral("\\A");
    qsizetype at = 0;
    bool first = true;
    for (auto it = conversion().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch value = it.next();
        const QString literal = text.mid(at, value.capturedStart() - at);
        // The prefix ends at the first conversion that stands for a value. A "%%" before it is
        // fixed text and goes in as the single percent sign that the printed message shows. A
        // format with no value but "%%" keeps an empty prefix, which every text passes, and leaves
        // the decision to the expression.
        if (first && value.captured(1) != QLatin1String("%")) {
            pattern.prefix =
                text.left(value.capturedStart()).replace(QLatin1String("%%"), QLatin1String("%"));
            first = false;
        }
        // Formats contain characters that mean something in an expression, as in "no class [:%s:]"
        // or "a ( without its )"; escaped, they stand for themselves.
        expression += QRegularExpression::escape(literal);
        const QChar kind = value.captured(1).at(0);
        if (kind == QLatin1Char('%')) {
            // A printed "%%" is one fixed percent sign. It gets neither a group nor an entry in
            // isText, so the numbering of the values is not disturbed.
            expression += QStringLiteral("%");
        } else {
            expression += valuePattern(kind);
            pattern.isText.push_back(kind == QLatin1Char('s'));
        }
        at = value.capturedEnd();
    }
    // The fixed text after the last conversion, which is empty when the format ends in a value.
    expression += QRegularExpression::escape(text.mid(at)) + QStringLiteral("\\z");
    // The option lets a %s value hold newlines, which the dot would otherwise refuse; a reason of
    // several lines below "Cannot save layout %s" is then still one value.
    pattern.match = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// The texts with values, the most specific first: a pattern with more fixed text is tried
// before a looser one that would match the same text.
const std::vector<Pattern>& patterns() {
    // Built at the first call and kept. The list depends on the English formats alone, so a change
    // of language does not touch it; translations are looked up afresh at each use.
    static const std::vector<Pattern> all = [] {
        std::vector<Pattern> made;
        for (const char* source : kCoreTexts) {
            // Texts without a conversion are left out, since the exact look-up in translated()
            // finds them already.
            if (conversion().match(QString::fromUtf8(source)).hasMatch()) {
                made.push_back(makePattern(source));
            }
        }
        // Counts the characters left once the conversions are gone. "Unknown track type %s\nline
        // %d, file %s\n%s" has 33 and the same format without its last line has 32, so the longer
        // is tried first. The other way round, the shorter one would take the extra line as part
        // of the file name.
        const auto fixedLength = [](const Pattern& p) {
            return QString::fromUtf8(p.source).remove(conversion()).size();
        };
        // Stable, so formats with equally much fixed text keep the order of the table and the
        // choice between them is the same on each run.
        std::stable_sort(made.begin(), made.end(), [&](const Pattern& a, const Pattern& b) {
            return fixedLength(a) > fixedLength(b);
        });
        return made;
    }();
    return all;
}

// The translated pattern with each conversion replaced by its value, in order; the English
// text when the translation holds other conversions than the pattern.
QString filled(const QString& translation, const QStringList& values, const QString& english) {
    // The values are already printed, so a conversion in the translation only marks a place: its
    // kind, width and precision are ignored. They go in from left to right, which means that a
    // translation has to keep the order of the English values. A numbered conversion such as
    // "%1$s" is not recognised as a place, and the count at the end then leads to the English
    // text.
    QString out;
    qsizetype at = 0;
    qsizetype next = 0;
    for (auto it = conversion().globalMatch(translation); it.hasNext();) {
        const QRegularExpressionMatch value = it.next();
        out += translation.mid(at, value.capturedStart() - at);
        if (value.captured(1) == QLatin1String("%")) {
            // Undoes the doubling as printf would, and uses up no value.
            out += QLatin1Char('%');
        } else if (next < values.size()) {
            out += values.at(next++);
        } else {
            // The translation asks for more values than the text held. The whole text goes back in
            // English, without the values that were translated meanwhile.
            return english;
        }
        at = value.capturedEnd();
    }
    // Values left over mean that the translation dropped a conversion; showing the English text is
    // better than losing a number or a name without notice.
    return next == values.size() ? out + translation.mid(at) : english;
}

// Translates one text by the first way that works: whole, by a format, line by line, or item by
// item; a text that none of them fits comes back unchanged. The depth is 0 for the message itself
// and grows by one for each value, line or item inside it.
QString translated(const QString& text, int depth) {
    const QByteArray source = text.toUtf8();
    // Qt hands back the source text when no translator knows it, so a result equal to the input
    // counts as not found. The look-up goes by context and text together, so kContext has to be
    // the context that the entries of the table are marked with.
    const QString exact = QCoreApplication::translate(kContext, source.constData());
    // The depth limit bounds the recursion, as a %s value can match a loose format again and
    // again. Texts at depths 0 to 3 may be taken apart; at depth 4 only the exact look-up is left.
    if (exact != text || depth > 3) {
        return exact;
    }
    for (const Pattern& pattern : patterns()) {
        // A cheap comparison that spares most formats the regular expression. A format that starts
        // with a value has an empty prefix and always goes on to the match.
        if (!text.startsWith(pattern.prefix)) {
            continue;
        }
        const QRegularExpressionMatch match = pattern.match.match(text);
        if (!match.hasMatch()) {
            continue;
        }
        QStringList values;
        bool changed = false;
        for (size_t i = 0; i < pattern.isText.size(); ++i) {
            // Group 0 is the whole match, so the values start at group 1.
            const QString value = match.captured(static_cast<int>(i) + 1);
            values << (pattern.isText[i] ? translated(value, depth + 1) : value);
            // Remembers whether at least one value came back different, which decides below
            // whether an untranslated format is still worth filling.
            changed = changed || values.constLast() != value;
        }
        const QString translation = QCoreApplication::translate(kContext, pattern.source);
        // Neither the format nor a value has a translation, so the text stands as it is. Looser
        // formats are not tried after this: the first match settles what the text is.
        if (!changed && translation == QString::fromUtf8(pattern.source)) {
            return text;
        }
        // If only a value was translated, the translation here is the English format itself, and
        // the result is an English sentence around the translated value.
        return filled(translation, values, text);
    }
    // A text of several lines that no pattern takes whole, such as a message with its reason
    // below, is translated line by line.
    if (text.contains(QLatin1Char('\n'))) {
        // Empty lines are kept by the split, so joining gives back the same line breaks, including
        // one at the end. The pieces hold no newline, so this branch cannot be taken again for
        // them.
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines) {
            // One level deeper, which also opens the splitting at commas to a line that no format
            // takes.
            line = translated(line, depth + 1);
        }
        return lines.join(QLatin1Char('\n'));
    }
    // A value that no pattern takes whole, such as the counts that the check's summary lists,
    // is translated item by item.
    if (depth > 0 && text.contains(QLatin1String(", "))) {
        QStringList items = text.split(QLatin1String(", "));
        for (QString& item : items) {
            item = translated(item, depth + 1);
        }
        return items.join(QLatin1String(", "));
    }
    // Nothing fitted, as is usual for file names and track names; they are shown as they came.
    return text;
}

// Whether the translators installed translate any core text. Until one does, every text shows
// as the core made it, and trying the patterns (tens of microseconds for a status line, on every
// move of the mouse) can be left out; asked again at each change of language.
class TranslationWatch : public QObject {
public:
    // The application becomes the parent, so it owns the watch and deletes it at its own end. The
    // first refresh is needed because translators may have been installed before the watch was
    // made, and their event is then long past.
    explicit TranslationWatch(QCoreApplication* application) : QObject(application) {
        application->installEventFilter(this);
        refresh();
    }
    // Reads the stored answer only, which keeps the call cheap enough for each update of the
    // status line.
    bool anyTranslated() const { return anyTranslated_; }

protected:
    // Qt sends LanguageChange to the application object when a translator is installed or removed.
    // A filter runs before its object handles the event, so the stored answer is up to date before
    // the application passes the change on to its windows.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter on the application object also sees the events of other objects, such as the
        // LanguageChange that each widget gets. Without the comparison with parent(), the table
        // would be searched once more for each of them.
        if (watched == parent() && event->type() == QEvent::LanguageChange) {
            refresh();
        }
        // The event must go on to its receiver; returning true would swallow it, and the windows
        // would not learn of the new language.
        return false;
    }

private:
    // Stops at the first text whose translation differs from the English, so one translated entry
    // is enough to switch the search on. The whole table is read only when none differs, and a
    // translation that equals its source counts as none.
    void refresh() {
        anyTranslated_ = std::any_of(std::begin(kCoreTexts), std::end(kCoreTexts), [](auto text) {
            return QCoreApplication::translate(kContext, text) != QString::fromUtf8(text);
        });
    }
    bool anyTranslated_ = false;
};

// Makes the watch at the first call that finds an application, then answers from it. The watch
// becomes a child of the application object, so that call has to come from the thread the
// application object lives in.
bool AnyCoreTextTranslated() {
    // The application deletes the watch, and a QPointer turns null when that happens. A plain
    // pointer would dangle if texts were asked for after that, or under a second application
    // object in the same process.
    static QPointer<TranslationWatch> watch;
    if (watch == nullptr) {
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr) {
            // Without an application there is no watch to make. Nothing is stored, so the next
            // call tries again and picks up an application created in between.
            return false;
        }
        watch = new TranslationWatch(application);
    }
    return watch->anyTranslated();
}

} // namespace

// The core's text as the user is to see it. The look-up works on what DisplayText returns, so that
// form has to agree with the entries of the table for a message to be recognised. While no entry
// is translated, the text is returned without a search, which is the usual case for an English
// interface.
QString ScreenText(const std::string& text) {
    const QString shown = DisplayText(text);
    return AnyCoreTextTranslated() ? translated(shown, 0) : shown;
}
