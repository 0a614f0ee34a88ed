// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/catalogue_units.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A track segment of a piece in our world frame (mm): a straight from a to b, or an arc about
// c of radius r that turns by `turn` (radians, counter-clockwise positive) on its way from a to b.
struct XtpSegment {
    bool arc = false;
    double ax = 0.0;
    double ay = 0.0;
    double bx = 0.0;
    double by = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
    double turn = 0.0;
};

// One TURNOUT record of a catalogue: every track piece, straights and curves included. Texts
// are UTF-8 whatever the file's encoding; ends are in mm and radians (see catalogue_units.h).
struct XtpPiece {
    int line = 0;
    std::string scale;
    std::string maker;
    std::string description;
    std::string partNumber; // empty where the header has none
    int group = -1;         // index into XtpCatalogue::groups; -1 before the first heading
    std::vector<CataloguePose> ends;
    bool curvedSegments = false;
    std::vector<XtpSegment> segments; // straights and arcs; easements are only counted above
    // Set for a piece whose length can be adjusted between these two (mm).
    std::optional<std::pair<double, double>> adjustable;
    // Why a number of an end or adjustable line is no sane finite value, with the line, as
    // "line 12: a number is not a number: nan"; empty when every number is one.
    std::string badNumber;
    // Why the record cannot be read as a piece, with the line, as "line 162: the quote around
    // the record's header is not closed"; empty when it can.
    std::string unreadable;
};

// A record that is no track: a structure or rolling stock.
struct XtpOther {
    std::string label;
    std::string reason;
};

// What a catalogue holds that matters for our libraries.
struct XtpCatalogue {
    std::string title;               // CONTENTS
    std::vector<std::string> groups; // SUBCONTENTS headings, in file order
    std::vector<XtpPiece> pieces;
    // Comment lines that name who made the catalogue, and designer names of its pieces.
    std::vector<std::string> credits;
    std::vector<XtpOther> others;
    bool latin1 = false;
};

struct XtpReadResult {
    std::optional<XtpCatalogue> catalogue;
    std::string error; // why the bytes are no catalogue, when catalogue is empty
};

XtpReadResult ReadXtpCatalogue(std::string_view bytes);
