// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/qt/scene_renderer.h"

#include "view/grade_bands.h"

// The types and constants only: every function is fetched from the context, whichever
// OpenGL it is.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>
#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Fetches its GL entry points by name, builds one shader program, copies a mesh into buffers and
// draws it cell by cell. The constructor resolves and builds, upload() sorts every primitive into
// cells and fills buffers_, and draw() walks buffers_ twice, solid primitives before hidden ones.
// For each primitive drawBuffers() asks sightOf() whether a cell is skipped, drawn as triangles or
// drawn as lines. The first failure stays in error_, and while it is set upload(), draw() and the
// destructor return without touching GL. upload() also sets the gauge, bed width and line step
// that later frames measure with.
constexpr float kHiddenAlpha = 0.3f;
// The ground is cut into this many squares a side for leaving out what is out of sight. Above
// kFarTriangles triangles the track of far squares is drawn as lines, simplified to a grid of
// kLineSteps a side: on a software renderer the triangles' count is the cost of a frame.
constexpr double kCellsPerSide = 24.0;
// The comparison in upload() is strict, so a mesh of exactly this many triangles still gets no
// lines.
constexpr size_t kFarTriangles = 1000000;
// 768 steps over 24 cells make 32 steps a cell. A mesh 7680 mm across has cells of 320 mm and a
// line step of 10 mm.
constexpr double kLineSteps = 768.0;

// The shaders are written once, for GLSL 1.20 and GLSL ES 3.00 alike: each context gets the
// version line and the words for its stage's inputs and outputs put in front.
const char* const kVertexShader = R"(
IN vec3 place;
IN float grade;
uniform mat4 mvp;
OUT vec3 world;
OUT float slope;
void main() {
    world = place;
    slope = abs(grade);
    gl_Position = mvp * vec4(place, 1.0);
}
)";

// Faces are shaded flat from the slope of the surface across the pixel; lines are not shaded.
const char* const kFragmentShader = R"(
IN vec3 world;
IN float slope;
uniform vec4 colour;
uniform bool grades;
uniform bool lit;
uniform vec3 bands[5];
void main() {
    vec3 base = colour.rgb;
    if (grades) {
        base = slope < 1.0 ? bands[0] : slope < 2.0 ? bands[1] : slope < 3.0 ? bands[2]
             : slope < 4.0 ? bands[3] : bands[4];
    }
    if (!lit) {
        FRAGMENT = vec4(base, colour.a);
        return;
    }
    vec3 n = normalize(cross(dFdx(world), dFdy(world)));
    float light = 0.35 + 0.65 * abs(dot(n, normalize(vec3(0.3, -0.5, 0.8))));
    FRAGMENT = vec4(base * light, colour.a);
}
)";

// GLSL wants #version ahead of everything but blanks and comments, so these strings must come
// first in what compile() hands over.
const char* const kDesktopVertex = "#version 120\n#define IN attribute\n#define OUT varying\n";
// GLSL 1.20 has no outputs of the shader's own, so FRAGMENT becomes the built-in gl_FragColor.
const char* const kDesktopFragment = "#version 120\n#define IN varying\n"
                                     "#define FRAGMENT gl_FragColor\n";
const char* const kEsVertex = "#version 300 es\n#define IN in\n#define OUT out\n";
// GLSL ES gives fragment shaders no default precision for floats, so it must be stated before the
// first float. gl_FragColor is gone in 3.00, hence the declared output.
const char* const kEsFragment = "#version 300 es\nprecision highp float;\n#define IN in\n"
                                "out vec4 fragment;\n#define FRAGMENT fragment\n";

// There is no default label, so a compiler can warn when a new material is left out. Sleeper
// leaves the switch for the last return, which also gives a colour to a value outside the enum.
QVector3D colourOf(MeshMaterial material) {
    switch (material) {
    case MeshMaterial::Bed:
        return {0.45f, 0.38f, 0.30f};
    case MeshMaterial::Rail:
        return {0.75f, 0.75f, 0.78f};
    case MeshMaterial::Board:
        return {0.80f, 0.66f, 0.45f};
    case MeshMaterial::Pier:
        return {0.62f, 0.62f, 0.62f};
    case MeshMaterial::Sleeper:
        break;
    }
    return {0.30f, 0.22f, 0.15f};
}

} // namespace

// The one list of GL functions, expanded once into the members of Functions and once into their
// lookups. A name added here is at once callable through gl_, but a context that lacks it then
// fails as a whole, so list only what both desktop GL and GL ES offer.
#define FERROVEL_GL_FUNCTIONS(F)                                                                   \
    F(PFNGLGETSTRINGPROC, GetString)                                                               \
    F(PFNGLCREATESHADERPROC, CreateShader)                                                         \
    F(PFNGLSHADERSOURCEPROC, ShaderSource)                                                         \
    F(PFNGLCOMPILESHADERPROC, CompileShader)                                                       \
    F(PFNGLGETSHADERIVPROC, GetShaderiv)                                                           \
    F(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                 \
    F(PFNGLDELETESHADERPROC, DeleteShader)                                                         \
    F(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                       \
    F(PFNGLATTACHSHADERPROC, AttachShader)                                                         \
    F(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                             \
    F(PFNGLLINKPROGRAMPROC, LinkProgram)                                                           \
    F(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                         \
    F(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                               \
    F(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                                       \
    F(PFNGLUSEPROGRAMPROC, UseProgram)                                                             \
    F(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                             \
    F(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                                 \
    F(PFNGLUNIFORM4FPROC, Uniform4f)                                                               \
    F(PFNGLUNIFORM1IPROC, Uniform1i)                                                               \
    F(PFNGLUNIFORM3FVPROC, Uniform3fv)                                                             \
    F(PFNGLGENBUFFERSPROC, GenBuffers)                                                             \
    F(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                                       \
    F(PFNGLBINDBUFFERPROC, BindBuffer)                                                             \
    F(PFNGLBUFFERDATAPROC, BufferData)                                                             \
    F(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                   \
    F(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                           \
    F(PFNGLDRAWELEMENTSPROC, DrawElements)                                                         \
    F(PFNGLDRAWARRAYSPROC, DrawArrays)                                                             \
    F(PFNGLVIEWPORTPROC, Viewport)                                                                 \
    F(PFNGLCLEARCOLORPROC, ClearColor)                                                             \
    F(PFNGLCLEARPROC, Clear)                                                                       \
    F(PFNGLENABLEPROC, Enable)                                                                     \
    F(PFNGLDISABLEPROC, Disable)                                                                   \
    F(PFNGLBLENDFUNCPROC, BlendFunc)                                                               \
    F(PFNGLDEPTHMASKPROC, DepthMask)

struct SceneRenderer::Functions {
#define FERROVEL_GL_MEMBER(type, name) type name = nullptr;
    FERROVEL_GL_FUNCTIONS(FERROVEL_GL_MEMBER)
#undef FERROVEL_GL_MEMBER
};

// Needs a current context, since both the lookups and build() depend on it.
SceneRenderer::SceneRenderer(const Resolve& resolve) : gl_(std::make_unique<Functions>()) {
#define FERROVEL_GL_RESOLVE(type, name)                                                            \
    gl_->name = reinterpret_cast<type>(resolve("gl" #name));                                       \
    if (gl_->name == nullptr && error_.empty()) {                                                  \
        error_ = "the context has no gl" #name;                                                    \
    }
    // The lookups go on after a missing name, but error_ keeps the first one only.
    FERROVEL_GL_FUNCTIONS(FERROVEL_GL_RESOLVE)
#undef FERROVEL_GL_RESOLVE
    if (error_.empty()) {
        // build() calls through the pointers at once, so it may run only when not one of them is
        // null.
        build();
    }
}

SceneRenderer::~SceneRenderer() {
    // With an error set some of the pointers may be null, and calling through them would crash.
    if (!error_.empty()) {
        return;
    }
    release();
    gl_->DeleteBuffers(1, &marker_);
    gl_->DeleteProgram(program_);
}

// Joins the stage's prefix for this kind of context with the shared body. Reads es_, so build()
// must set that first. The shader's name is returned even when compiling failed; the caller learns
// of that from error_.
unsigned SceneRenderer::compile(unsigned stage, const char* body) {
    const char* parts[] = {stage == GL_VERTEX_SHADER ? (es_ ? kEsVertex : kDesktopVertex)
                                                     : (es_ ? kEsFragment : kDesktopFragment),
                           body};
    const GLuint shader = gl_->CreateShader(stage);
    // The null array of lengths tells GL that both strings end in a zero.
    gl_->ShaderSource(shader, 2, parts, nullptr);
    gl_->CompileShader(shader);
    GLint done = GL_FALSE;
    gl_->GetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (done != GL_TRUE && error_.empty()) {
        // A longer log is cut to 1023 characters and the closing zero.
        char log[1024] = {};
        gl_->GetShaderInfoLog(shader, sizeof log, nullptr, log);
        error_ = std::string("a shader does not compile: ") + log;
    }
    return shader;
}

void SceneRenderer::build() {
    const auto* version = reinterpret_cast<const char*>(gl_->GetString(GL_VERSION));
    // An ES context's version string starts with these nine characters, as in "OpenGL ES 3.2",
    // while a desktop one starts with the number. A null string counts as desktop.
    es_ = version != nullptr && std::strncmp(version, "OpenGL ES", 9) == 0;
    program_ = gl_->CreateProgram();
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    gl_->AttachShader(program_, vertex);
    gl_->AttachShader(program_, fragment);
    // Locations take effect at the next link, so they are bound before LinkProgram. attributes()
    // relies on place being 0 and grade being 1.
    gl_->BindAttribLocation(program_, 0, "place");
    gl_->BindAttribLocation(program_, 1, "grade");
    gl_->LinkProgram(program_);
    // An attached shader is only marked here, and GL frees it together with the program.
    gl_->DeleteShader(vertex);
    gl_->DeleteShader(fragment);
    GLint done = GL_FALSE;
    gl_->GetProgramiv(program_, GL_LINK_STATUS, &done);
    // A shader that did not compile makes the link fail too; the test for an empty error_ keeps
    // the compile message, which tells more.
    if (done != GL_TRUE && error_.empty()) {
        char log[1024] = {};
        gl_->GetProgramInfoLog(program_, sizeof log, nullptr, log);
        error_ = std::string("the shaders do not link: ") + log;
    }
    // Locations hold for this linked program only. One that is not found is -1, which the Uniform
    // calls ignore.
    mvp_ = gl_->GetUniformLocation(program_, "mvp");
    colour_ = gl_->GetUniformLocation(program_, "colour");
    grades_ = gl_->GetUniformLocation(program_, "grades");
    lit_ = gl_->GetUniformLocation(program_, "lit");
    bands_ = gl_->GetUniformLocation(program_, "bands");
    // Only the name is made here, as draw() fills the buffer anew for each frame with a marker.
    gl_->GenBuffers(1, &marker_);
}

// Clearing the list along with the buffers keeps a later call from deleting the same names again.
// The context must be current.
void SceneRenderer::release() {
    for (const Buffers& b : buffers_) {
        gl_->DeleteBuffers(1, &b.vertices);
        gl_->DeleteBuffers(1, &b.indices);
        gl_->DeleteBuffers(1, &b.lines);
    }
    buffers_.clear();
}

void SceneRenderer::upload(const LayoutMesh& mesh) {
    if (!error_.empty()) {
        return;
    }
    release();
    gauge_ = mesh.profile.gauge;
    bedWidth_ = mesh.profile.bedTopWidth;
    // The bounds start inside out, so that the first vertex sets all four of them.
    float low[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float high[2] = {-low[0], -low[1]};
    size_t triangles = 0;
    for (const MeshGroup& group : mesh.groups) {
        for (const MeshPrimitive& p : group.primitives) {
            triangles += p.indices.size() / 3;
            for (const MeshVertex& v : p.vertices) {
                low[0] = std::min(low[0], v.x);
                low[1] = std::min(low[1], v.y);
                high[0] = std::max(high[0], v.x);
                high[1] = std::max(high[1], v.y);
            }
        }
    }
    // A mesh without vertices leaves the bounds inside out and the differences negative, so the
    // 1.0 wins and the cell size stays above zero.
    const double size = std::max<double>({high[0] - low[0], high[1] - low[1], 1.0});
    // A size of 7680 mm gives a step of 10 mm above the limit. At or below it the step is 0, no
    // cell has lines and sightOf() never answers Far.
    lineStep_ = triangles > kFarTriangles ? size / kLineSteps : 0.0;
    for (const MeshGroup& group : mesh.groups) {
        for (const MeshPrimitive& p : group.primitives) {
            // The board stays whole: as lines it would be its outline.
            const MeshCells cells = CellsOf(p, size / kCellsPerSide,
                                            p.material == MeshMaterial::Board ? 0.0 : lineStep_);
            // The cells are kept in main memory as well, because sightOf() tests their bounds in
            // every frame. The three zeros are buffer names that GenBuffers fills in below.
            Buffers b{p.material, p.hidden, 0, 0, 0, cells.cells};
            gl_->GenBuffers(1, &b.vertices);
            gl_->BindBuffer(GL_ARRAY_BUFFER, b.vertices);
            // The vertices go up in the primitive's own order; only the indices are sorted by
            // cell.
            gl_->BufferData(GL_ARRAY_BUFFER,
                            static_cast<GLsizeiptr>(p.vertices.size() * sizeof(MeshVertex)),
                            p.vertices.data(), GL_STATIC_DRAW);
            gl_->GenBuffers(1, &b.indices);
            gl_->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
            // These must be the sorted indices and not p.indices, since each cell's firstIndex and
            // indexCount are a range in the sorted ones.
            gl_->BufferData(GL_ELEMENT_ARRAY_BUFFER,
                            static_cast<GLsizeiptr>(cells.indices.size() * sizeof(uint32_t)),
                            cells.indices.data(), GL_STATIC_DRAW);
            gl_->GenBuffers(1, &b.lines);
            gl_->BindBuffer(GL_ARRAY_BUFFER, b.lines);
            gl_->BufferData(GL_ARRAY_BUFFER,
                            static_cast<GLsizeiptr>(cells.lines.size() * sizeof(MeshVertex)),
                            cells.lines.data(), GL_STATIC_DRAW);
            buffers_.push_back(std::move(b));
        }
    }
}

// VertexAttribPointer remembers the array buffer bound at the time of the call, so this must
// follow every BindBuffer of vertices that are to be drawn. The grade lies behind three floats, at
// byte 12 of a MeshVertex.
void SceneRenderer::attributes() {
    gl_->EnableVertexAttribArray(0);
    gl_->EnableVertexAttribArray(1);
    gl_->VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    gl_->VertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                             reinterpret_cast<const void*>(3 * sizeof(float)));
}

SceneRenderer::Sight SceneRenderer::sightOf(const MeshCell& cell, const SceneFrame& frame) const {
    // Out of sight when every corner of its bounds lies beyond one side of the view.
    int outside[6] = {};
    // The three bits of corner choose low or high for x, y and z: corner 5, binary 101, takes high
    // x, low y and high z.
    for (int corner = 0; corner < 8; ++corner) {
        const QVector4D clip = frame.projection.map(QVector4D(
            (corner & 1) ? cell.high[0] : cell.low[0], (corner & 2) ? cell.high[1] : cell.low[1],
            (corner & 4) ? cell.high[2] : cell.low[2], 1.0f));
        // Comparing with w instead of dividing by it keeps the test right for corners behind the
        // eye, where w is negative. A corner may count for several sides.
        outside[0] += clip.x() < -clip.w();
        outside[1] += clip.x() > clip.w();
        outside[2] += clip.y() < -clip.w();
        outside[3] += clip.y() > clip.w();
        outside[4] += clip.z() < -clip.w();
        outside[5] += clip.z() > clip.w();
    }
    // All eight corners must be beyond the same side. A box that is outside but straddles two
    // sides is still drawn, which costs time but never loses a visible cell.
    if (std::any_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; })) {
        return Sight::Out;
    }
    // Without lines there is nothing to draw in the triangles' place, however far the cell is.
    if (cell.lineCount == 0) {
        return Sight::Near;
    }
    // Far when a step of the lines' grid at the cell's nearest corner spans no more than a couple
    // of pixels, and the bed less than one.
    float nearest = std::numeric_limits<float>::max();
    for (int corner = 0; corner < 8; ++corner) {
        const QVector4D clip = frame.projection.map(QVector4D(
            (corner & 1) ? cell.high[0] : cell.low[0], (corner & 2) ? cell.high[1] : cell.low[1],
            (corner & 4) ? cell.high[2] : cell.low[2], 1.0f));
        // In a perspective view w is the depth in front of the eye, so the smallest w belongs to
        // the nearest corner.
        nearest = std::min(nearest, clip.w());
    }
    // The box reaches the plane of the eye or passes behind it, so there is no depth to divide by,
    // and the cell is close.
    if (nearest <= 0.0f) {
        return Sight::Near;
    }
    // Pixels a millimetre across the view at that depth.
    const QVector3D across(frame.projection(0, 0), frame.projection(0, 1), frame.projection(0, 2));
    // The first row's length is the change of clip x for a millimetre across the view. The view is
    // 2 wide after the division by w, hence half the width. With a length of 1.5, a width of 1000
    // and a depth of 15000 this gives 0.05 pixels a millimetre.
    const float perMm = across.length() * static_cast<float>(frame.width) / 2.0f / nearest;
    // At 0.05 pixels a millimetre a step of 10 mm spans 0.5 pixels. A bed of 15 mm spans 0.75, so
    // the cell is Far; one of 30 mm spans 1.5 and keeps it Near.
    return perMm * lineStep_ <= 2.5 && perMm * bedWidth_ < 1.0 ? Sight::Far : Sight::Near;
}

// Expects draw() to have put the program in use and set lit to 1, and leaves lit at 1 again.
void SceneRenderer::drawBuffers(const Buffers& b, const SceneFrame& frame) {
    const QVector3D colour = colourOf(b.material);
    gl_->Uniform4f(colour_, colour.x(), colour.y(), colour.z(), b.hidden ? kHiddenAlpha : 1.0f);
    const bool grades =
        frame.grades && (b.material == MeshMaterial::Bed || b.material == MeshMaterial::Rail);
    gl_->Uniform1i(grades_, grades);
    // Runs of cells in the same sight are drawn in one call: their triangles lie together.
    std::vector<Sight> sight(b.cells.size());
    // Worked out once, as both loops below need the answers.
    for (size_t c = 0; c < b.cells.size(); ++c) {
        sight[c] = sightOf(b.cells[c], frame);
    }
    gl_->BindBuffer(GL_ARRAY_BUFFER, b.vertices);
    gl_->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
    attributes();
    for (size_t c = 0; c < b.cells.size();) {
        size_t end = c;
        uint32_t count = 0;
        // For Near, Near, Out, Near with 30, 60, 12 and 9 indices, the first call draws 90 from
        // the first cell on and the second draws 9. This needs neighbouring cells to have
        // neighbouring ranges.
        while (end < b.cells.size() && sight[end] == Sight::Near) {
            count += b.cells[end++].indexCount;
        }
        if (count > 0) {
            // With an index buffer bound, the last argument is an offset in bytes: a firstIndex of
            // 90 becomes 360.
            gl_->DrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<uintptr_t>(b.cells[c].firstIndex) * 4u));
        }
        // When no run starts at c, end has not moved, and without the step by one the loop would
        // not end.
        c = end == c ? c + 1 : end;
    }
    if (std::find(sight.begin(), sight.end(), Sight::Far) == sight.end()) {
        return;
    }
    // Binding alone would leave the attributes reading the triangles' vertices, so attributes()
    // must run again.
    gl_->BindBuffer(GL_ARRAY_BUFFER, b.lines);
    attributes();
    // The shader takes its light from the slope of a face, which a line does not have.
    gl_->Uniform1i(lit_, 0);
    for (size_t c = 0; c < b.cells.size();) {
        size_t end = c;
        uint32_t count = 0;
        while (end < b.cells.size() && sight[end] == Sight::Far) {
            count += b.cells[end++].lineCount;
        }
        if (count > 0) {
            // Both values go straight to a call that counts vertices, so three lines are a count
            // of 6.
            gl_->DrawArrays(GL_LINES, static_cast<GLint>(b.cells[c].firstLine),
                            static_cast<GLsizei>(count));
        }
        c = end == c ? c + 1 : end;
    }
    // draw() sets lit once before all primitives, so the next one relies on finding it on.
    gl_->Uniform1i(lit_, 1);
}

void SceneRenderer::draw(const SceneFrame& frame) {
    if (!error_.empty()) {
        return;
    }
    gl_->Viewport(0, 0, frame.width, frame.height);
    gl_->ClearColor(0.86f, 0.90f, 0.95f, 1.0f);
    gl_->Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl_->Enable(GL_DEPTH_TEST);
    gl_->UseProgram(program_);
    float bands[3 * kGradeBandCount];
    for (int i = 0; i < kGradeBandCount; ++i) {
        const Colour& c = kGradeColours[static_cast<size_t>(i)];
        bands[3 * i] = c.r / 255.0f;
        bands[3 * i + 1] = c.g / 255.0f;
        bands[3 * i + 2] = c.b / 255.0f;
    }
    // The shader declares five bands, parted at slopes 1, 2, 3 and 4, so another kGradeBandCount
    // needs a change there too.
    gl_->Uniform3fv(bands_, kGradeBandCount, bands);
    // QMatrix4x4 stores its numbers by column as GL does, so nothing is transposed.
    gl_->UniformMatrix4fv(mvp_, 1, GL_FALSE, frame.projection.constData());
    gl_->Uniform1i(lit_, 1);
    gl_->Disable(GL_BLEND);
    for (const Buffers& b : buffers_) {
        if (!b.hidden) {
            drawBuffers(b, frame);
        }
    }
    // Faint track last, over what is behind it, without hiding what lies behind it in turn.
    gl_->Enable(GL_BLEND);
    gl_->BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Hidden track is still tested against the solid track's depth but writes none of its own.
    gl_->DepthMask(GL_FALSE);
    for (const Buffers& b : buffers_) {
        if (b.hidden) {
            drawBuffers(b, frame);
        }
    }
    // Clear obeys the depth mask, so leaving it off would keep this frame's depths into the next.
    gl_->DepthMask(GL_TRUE);
    gl_->Disable(GL_BLEND);
    if (frame.marker) {
        const float x = frame.marker->x(), y = frame.marker->y(), z = frame.marker->z();
        // A gauge of 9 mm gives a pole 72 mm high, with a cross at its top reaching 9 mm to each
        // side.
        const float top = z + static_cast<float>(8.0 * gauge_);
        const float a = static_cast<float>(gauge_);
        const MeshVertex mark[] = {{x, y, z, 0},       {x, y, top, 0},     {x - a, y, top, 0},
                                   {x + a, y, top, 0}, {x, y - a, top, 0}, {x, y + a, top, 0}};
        gl_->BindBuffer(GL_ARRAY_BUFFER, marker_);
        gl_->BufferData(GL_ARRAY_BUFFER, sizeof mark, mark, GL_DYNAMIC_DRAW);
        gl_->Uniform4f(colour_, 0.85f, 0.1f, 0.1f, 1.0f);
        gl_->Uniform1i(grades_, 0);
        gl_->Uniform1i(lit_, 0);
        attributes();
        // The marker shows through whatever stands before it.
        gl_->Disable(GL_DEPTH_TEST);
        gl_->DrawArrays(GL_LINES, 0, 6);
        gl_->Enable(GL_DEPTH_TEST);
    }
    gl_->UseProgram(0);
}
