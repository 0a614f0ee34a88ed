// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/export_drawing.h"
#include "export/export_options.h"
#include "scene/model_sink.h"

#include <string>

struct FilesContext;

// Whether the format is the layout as a 3D model (glTF, STL) rather than a plan.
bool IsModelFormat(ExportFormat format);

// The mesh of the chosen layers and of the frame's board, as a glTF or STL file, into sink:
// Done, NoPieces when the layers hold no track, TooLarge when the format cannot hold the mesh
// (its size said as "N MB" or "N triangles").
ExportResult ExportModel(FilesContext& state, const ExportOptions& options, const ModelSink& sink);

// Makes the model file and puts it in place of any old one at once; the message for the user,
// or empty once the file is written.
std::string WriteModelFile(FilesContext& state, const ExportOptions& options,
                           const std::string& path);
