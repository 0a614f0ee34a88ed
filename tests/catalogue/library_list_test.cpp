// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/library_list.h"

#include <gtest/gtest.h>

// Checks the entry that DescribeLibrary makes of a library file, with two shipped libraries and
// one path that does not exist.
TEST(LibraryList, ALibraryDescribesItselfByItsCommentsScaleAndPieces) {
    const LibraryEntry roco = DescribeLibrary(FERROVEL_RESOURCES "/roco-n.trk");
    EXPECT_EQ(roco.title,
              "Ferrovel default track library: N-scale sectional track (1:160, gauge 9 mm).");
    EXPECT_EQ(roco.scale, "N");
    EXPECT_EQ(roco.maker, "");
    EXPECT_EQ(roco.pieces, 21);

    const LibraryEntry converted =
        DescribeLibrary(FERROVEL_RESOURCES "/libraries/maerklin-c-h0.trk");
    EXPECT_EQ(converted.title, "M\xc3\xa4rklin C-Track HO-Scale");
    EXPECT_EQ(converted.scale, "HO");
    EXPECT_EQ(converted.maker, "M\xc3\xa4rklin C-Track");
    // The catalogue's pieces and the flexible track.
    EXPECT_EQ(converted.pieces, 45 + 1);

    // A file that is not there still yields an entry, titled with the bare file name without its
    // folder and counting no pieces.
    const LibraryEntry missing = DescribeLibrary("/nonexistent/gone.trk");
    EXPECT_EQ(missing.title, "gone.trk");
    EXPECT_EQ(missing.pieces, 0);
}
