// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_import.h"
#include "catalogue/catalogue_scales.h"
#include "catalogue/xtp_file.h"
#include "editing/editing.h"
#include "library/library_file.h"
#include "model/check_layout.h"
#include "support/fake_platform.h"
#include "view/recompute.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <numbers>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr double kMm = 0.1;
constexpr double kDegrees = 0.05;

std::vector<fs::path> installedCatalogues() {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kCatalogueFolder, error)) {
        if (entry.path().extension() == ".xtp") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

double turnDegrees(double a, double b) {
    return std::fabs(std::remainder(a - b, 2 * std::numbers::pi)) * 180 / std::numbers::pi;
}

// The far ends of the row laid at an open end standing on the catalogue end `entry`, facing
// into the piece: the largest miss, as a share of its tolerance, of each far end node from the
// catalogue end nearest it, each catalogue end taken once.
double landingMiss(AppState& state, TrackType* row, const XtpPiece& piece, size_t entry) {
    NewLayout(state);
    TrackNode* root = state.layout.LayerRoot[0];
    const CataloguePose& at = piece.ends[entry];
    root->x = at.x;
    root->y = at.y;
    root->angle = std::remainder(at.heading + std::numbers::pi, 2 * std::numbers::pi);
    if (root->angle < 0) {
        root->angle += 2 * std::numbers::pi;
    }
    LayPiece(state, row, 0);
    if (root->type != row || !CheckLayout(state).empty()) {
        return std::numeric_limits<double>::infinity();
    }
    std::vector<bool> taken(piece.ends.size(), false);
    // A turntable's tracks go all round, the entry's own among them.
    if (static_cast<size_t>(row->ends) < piece.ends.size()) {
        taken[entry] = true;
    }
    double worst = 0;
    for (size_t i = 0; i < static_cast<size_t>(row->ends); ++i) {
        const TrackNode* far = root->next[i];
        size_t nearest = piece.ends.size();
        double distance = std::numeric_limits<double>::infinity();
        for (size_t j = 0; j < piece.ends.size(); ++j) {
            const double d = std::hypot(far->x - piece.ends[j].x, far->y - piece.ends[j].y);
            if (!taken[j] && d < distance) {
                nearest = j;
                distance = d;
            }
        }
        if (nearest == piece.ends.size()) {
            return std::numeric_limits<double>::infinity();
        }
        taken[nearest] = true;
        worst = std::max({worst, distance / kMm,
                          turnDegrees(far->angle, piece.ends[nearest].heading) / kDegrees});
    }
    return worst;
}

} // namespace

// Every piece that a catalogue gives, laid by the program at an open end by each of its
// variants, lands on the ends that the catalogue gives it, within 0.1 mm and 0.05 degrees.
TEST(InstalledCatalogues, EveryConvertedPieceLaidAtAnOpenEndLandsOnTheCataloguesEnds) {
    const std::vector<fs::path> files = installedCatalogues();
    if (files.empty()) {
        GTEST_SKIP() << "no catalogues in " << kCatalogueFolder;
    }
    int laid = 0;
    for (const fs::path& file : files) {
        const CatalogueFile bytes = ReadCatalogueFile(file.string());
        const XtpReadResult read = ReadXtpCatalogue(bytes.bytes);
        if (!read.catalogue) {
            continue;
        }
        const CatalogueImport import =
            ConvertCatalogue(*read.catalogue, InstalledCatalogueScales());
        const std::vector<bool> all(import.pieces.size(), true);
        FakePlatform platform;
        AppState state(platform);
        std::istringstream in(WriteCatalogueLibrary(import, all, {file.filename(), ""}));
        ASSERT_EQ(LoadTrackLibrary(state, in, "/tmp/laid.trk"), LibraryRead) << file;
        std::map<std::string, const XtpPiece*> sources;
        for (const ImportedPiece& piece : import.pieces) {
            sources[piece.name] = &read.catalogue->pieces[piece.source];
        }
        for (int r = 1; r < state.library.TrackTypeCount; ++r) {
            TrackType* row = &state.library.TrackTypes[static_cast<size_t>(r)];
            const auto source = sources.find(row->name);
            if (source == sources.end()) {
                continue;
            }
            const XtpPiece& piece = *source->second;
            double best = std::numeric_limits<double>::infinity();
            for (size_t entry = 0; entry < piece.ends.size(); ++entry) {
                best = std::min(best, landingMiss(state, row, piece, entry));
            }
            EXPECT_LE(best, 1.0) << file.filename() << " line " << piece.line << " \"" << row->name
                                 << "\" variant " << int(row->variant);
            ++laid;
        }
    }
    EXPECT_GT(laid, 1000);
}
