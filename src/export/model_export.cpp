// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/model_export.h"

#include "files/atomic_file.h"
#include "files/files_context.h"
#include "platform/reports.h"
#include "scene/gltf_file.h"
#include "scene/stl_file.h"

namespace {

// Builds a mesh of the layout and hands it over as a glTF or STL file, either to a caller's sink
// or into a file on disk. Both ways build the mesh first and check it before a byte is written: it
// must hold track, as the board alone does not count, and it must fit the format. Only a mesh that
// passes goes to the writer.
bool holdsTrack(const LayoutMesh& mesh) {
    for (const MeshGroup& group : mesh.groups) {
        if (group.layer != kBoardGroup && !group.primitives.empty()) {
            return true;
        }
    }
    return false;
}

// Why the mesh does not fit the format; empty when it does.
std::string tooLarge(const LayoutMesh& mesh, ExportFormat format) {
    if (format == ExportFormat::Glb) {
        const uint64_t bytes = GlbFileSize(mesh);
        // The shift gives whole units of 1048576 bytes, rounded down: 5000000000 bytes are told as
        // "4768 MB".
        return bytes > kMaxGlbBytes ? std::to_string(bytes >> 20) + " MB" : std::string();
    }
    const uint64_t triangles = mesh.triangleCount();
    return triangles > kMaxStlTriangles ? std::to_string(triangles) + " triangles" : std::string();
}

LayoutMesh meshOf(FilesContext& state, const ExportOptions& options) {
    MeshOptions mesh;
    mesh.layers = options.layers;
    return BuildLayoutMesh(state.layout, state.library, state.frame, mesh);
}

// Missing track is reported before size, so a mesh of only the board gives NoPieces however large
// it is. An empty size text means that the mesh fits.
ExportResult check(const LayoutMesh& mesh, ExportFormat format) {
    if (!holdsTrack(mesh)) {
        return {ExportStatus::NoPieces, {}};
    }
    const std::string size = tooLarge(mesh, format);
    return size.empty() ? ExportResult{} : ExportResult{ExportStatus::TooLarge, size};
}

bool write(const LayoutMesh& mesh, ExportFormat format, const ModelSink& sink) {
    return format == ExportFormat::Glb ? WriteGlb(mesh, sink) : WriteStl(mesh, sink);
}

} // namespace

bool IsModelFormat(ExportFormat format) {
    return format == ExportFormat::Glb || format == ExportFormat::Stl;
}

ExportResult ExportModel(FilesContext& state, const ExportOptions& options, const ModelSink& sink) {
    const LayoutMesh mesh = meshOf(state, options);
    const ExportResult result = check(mesh, options.format);
    if (result.status == ExportStatus::Done) {
        write(mesh, options.format, sink);
    }
    return result;
}

std::string WriteModelFile(FilesContext& state, const ExportOptions& options,
                           const std::string& path) {
    const LayoutMesh mesh = meshOf(state, options);
    const ExportResult result = check(mesh, options.format);
    // Handled here and not by ExportProblem, because the message names the format whose limit was
    // met.
    if (result.status == ExportStatus::TooLarge) {
        return FormatText(options.format == ExportFormat::Glb
                              ? "Cannot export %s: the model would be %s, more than a glTF file "
                                "holds"
                              : "Cannot export %s: the model would be %s, more than an STL file "
                                "holds",
                          path.c_str(), result.size.c_str());
    }
    if (result.status != ExportStatus::Done) {
        return ExportProblem(result, path);
    }
    AtomicFile file;
    // The chain stops at the first failure, so commit is reached only when the file was opened and
    // every piece was written. As the check comes earlier, a refused export never opens the file.
    const bool written = file.open(path) &&
                         write(mesh, options.format,
                               [&file](std::string_view piece) { return file.write(piece); }) &&
                         file.commit();
    if (!written) {
        return FormatText("Cannot write %s\n%s", path.c_str(),
                          WriteFailureReason(path, file.failure()).c_str());
    }
    return {};
}
