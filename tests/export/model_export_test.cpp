// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/model_export.h"
#include "files/files_fixture.h"
#include "files/layout_reader.h"
#include "scene/gltf_file.h"
#include "scene/layout_mesh.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The oval example on the default library and frame, all on layer 1.
class ModelExport : public FilesTest {
protected:
    ModelExport() {
        for (const char* name : {"roco-n.trk", "default.frm"}) {
            writeFile(path(name), readFile(std::string(FERROVEL_RESOURCES) + "/" + name));
        }
        writeFile(path("oval.lot"),
                  readFile(std::string(FERROVEL_RESOURCES) + "/../examples/oval.lot"));
        // A constructor cannot use ASSERT, which returns from the function, so a failed read is
        // reported and the test still runs.
        EXPECT_TRUE(ReadLayout(state, path("oval.lot"), false));
        options.layers.fill(true);
    }

    // Works on a copy, so the format chosen for one export does not carry over to the next.
    ExportOptions optionsFor(ExportFormat format) const {
        ExportOptions o = options;
        o.format = format;
        return o;
    }

    ExportOptions options;
};

TEST_F(ModelExport, BothFormatsWriteTheMeshOfTheLayersAndTheBoard) {
    // Built from the same state as the files, this mesh gives the sizes they must have.
    const LayoutMesh mesh = BuildLayoutMesh(state.layout, state.library, state.frame);
    ASSERT_EQ(mesh.groups.back().name, "Board");
    // An empty string means success; otherwise the text is the message.
    ASSERT_EQ(WriteModelFile(state, optionsFor(ExportFormat::Glb), path("oval.glb")), "");
    const std::string glb = readFile(path("oval.glb"));
    EXPECT_EQ(glb.substr(0, 4), "glTF");
    EXPECT_EQ(glb.size(), GlbFileSize(mesh));
    ASSERT_EQ(WriteModelFile(state, optionsFor(ExportFormat::Stl), path("oval.stl")), "");
    // A binary STL file has an 80-byte header, a 4-byte triangle count and 50 bytes for each
    // triangle.
    EXPECT_EQ(std::filesystem::file_size(path("oval.stl")), 84 + 50 * mesh.triangleCount());
}

TEST_F(ModelExport, NoTrackOrNoRoomIsRefusedAndLeavesTheOldFile) {
    writeFile(path("old.glb"), "old");
    ExportOptions empty = optionsFor(ExportFormat::Glb);
    empty.layers.fill(false);
    // One layer is chosen, but the oval has no piece on it, so the refusal is about missing track
    // and not about an empty choice.
    empty.layers[5] = true;
    EXPECT_EQ(WriteModelFile(state, empty, path("old.glb")),
              "Nothing to export to " + path("old.glb") + ": the chosen layers hold no track");
    EXPECT_EQ(readFile(path("old.glb")), "old");

    // A file where the folder should be: nothing can be made there, whoever runs the test.
    const std::string nowhere = path("old.glb") + "/oval.stl";
    const std::string refused = WriteModelFile(state, optionsFor(ExportFormat::Stl), nowhere);
    // Only the start is compared, since the text after the line break gives the reason and may
    // differ between systems.
    EXPECT_EQ(refused.rfind("Cannot write " + nowhere + "\n", 0), 0u) << refused;
    EXPECT_EQ(readFile(path("old.glb")), "old");
}

} // namespace
