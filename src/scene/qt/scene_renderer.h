// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/layout_mesh.h"
#include "scene/mesh_cells.h"

#include <QMatrix4x4>
#include <QVector3D>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What one picture of the mesh shows, besides the mesh itself.
struct SceneFrame {
    // From the mesh's places to normalised device coordinates.
    QMatrix4x4 projection;
    // In device pixels.
    int width = 1;
    int height = 1;
    // Bed and rails in the colours of their grades.
    bool grades = false;
    // The current node, relative to the mesh's origin.
    std::optional<QVector3D> marker;
};

// Draws a layout mesh into whatever framebuffer is bound, through OpenGL (2.1 or later) or
// OpenGL ES (3.0 or later) functions that it fetches by name, so that it needs no window: the 3D
// view hands it its widget's context, a test one made without a display. Every call needs the
// context it was made in to be current.
class SceneRenderer {
public:
    using Resolve = std::function<void*(const char* name)>;

    explicit SceneRenderer(const Resolve& resolve);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Empty when the context gives every function and the shaders built; else what failed.
    const std::string& error() const { return error_; }

    // Takes the mesh into buffers of the context, in place of the last one.
    void upload(const LayoutMesh& mesh);
    void draw(const SceneFrame& frame);

private:
    struct Functions;
    struct Buffers {
        MeshMaterial material;
        bool hidden;
        unsigned vertices;
        unsigned indices;
        unsigned lines;
        std::vector<MeshCell> cells;
    };
    enum class Sight : uint8_t { Out, Near, Far };

    unsigned compile(unsigned stage, const char* body);
    void build();
    void release();
    void drawBuffers(const Buffers& buffers, const SceneFrame& frame);
    Sight sightOf(const MeshCell& cell, const SceneFrame& frame) const;
    void attributes();

    std::unique_ptr<Functions> gl_;
    std::string error_;
    bool es_ = false;
    unsigned program_ = 0;
    unsigned marker_ = 0;
    int mvp_ = -1;
    int colour_ = -1;
    int grades_ = -1;
    int lit_ = -1;
    int bands_ = -1;
    double gauge_ = 9.0;
    double bedWidth_ = 0.0;
    double lineStep_ = 0.0;
    std::vector<Buffers> buffers_;
};
