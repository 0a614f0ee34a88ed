// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pieces of tests/data/lot_test.trk, so that the layout targets load the usual library
// without a file per input.
inline const char* const kFuzzLibrary = "text \"Layout file tests\"\n"
                                        "scale \"N\" 9\n"
                                        "straight \"G1\" 111\n"
                                        "straight \"G2\" 222\n"
                                        "curve \"R1\" 192 30\n"
                                        "turnout \"WL\" 111 430 15 0\n"
                                        "turnout \"WR\" 111 430 -15 0\n"
                                        "turnout3 \"W3\" 111 430 15 0\n"
                                        "cross \"K15\" 111 15\n"
                                        "flex \"FLEX\"\n"
                                        "straight \"LONGSTRAIGHT12\" 57\n"
                                        "turntable \"TT\" 100 90\n";
