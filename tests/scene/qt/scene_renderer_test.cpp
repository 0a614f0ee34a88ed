// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/nodes.h"
#include "scene/qt/scene_renderer.h"
#include "scene/scene_fixture.h"
#include "support/layout_generator.h"
#include "view/baseboard.h"
#include "view/grade_bands.h"

// Without X11: the headers would bring its macros, and the context needs no display.
#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Mesa's driver keeps allocations of its own, made while it compiles and draws, to the end of
// the process; they are not the program's, so the leak check leaves out what a picture test
// allocates.
void PauseLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
    __lsan_disable();
#endif
}

void ResumeLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
    __lsan_enable();
#endif
}

constexpr int kWidth = 320;
constexpr int kHeight = 240;

using Rgb = std::array<int, 3>;

// The colours that a face seen from above takes: the material's, lit from the light's slant.
Rgb Lit(double r, double g, double b) {
    const double light = 0.35 + 0.65 * 0.8 / std::sqrt(0.3 * 0.3 + 0.5 * 0.5 + 0.8 * 0.8);
    return {static_cast<int>(std::lround(255 * r * light)),
            static_cast<int>(std::lround(255 * g * light)),
            static_cast<int>(std::lround(255 * b * light))};
}
const Rgb kBed = Lit(0.45, 0.38, 0.30);
const Rgb kBoard = Lit(0.80, 0.66, 0.45);
const Rgb kMarker = {217, 26, 26};

bool Near(const Rgb& a, const Rgb& b, int tolerance = 10) {
    for (size_t i = 0; i < 3; ++i) {
        if (std::abs(a[i] - b[i]) > tolerance) {
            return false;
        }
    }
    return true;
}

std::string Text(const Rgb& c) {
    return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

// A layout drawn by the renderer into a framebuffer of its own, in an OpenGL ES context made
// without any display (Mesa's surfaceless platform), and read back.
class ScenePicture : public SceneTest {
protected:
    void SetUp() override {
        PauseLeakCheck();
        auto platformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (platformDisplay != nullptr) {
            display_ = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        }
        if (display_ == EGL_NO_DISPLAY || eglInitialize(display_, nullptr, nullptr) != EGL_TRUE) {
            display_ = EGL_NO_DISPLAY;
            GTEST_SKIP() << "no EGL display without a screen (Mesa's surfaceless platform)";
        }
        ASSERT_EQ(eglBindAPI(EGL_OPENGL_ES_API), EGL_TRUE);
        const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        ASSERT_NE(context_, EGL_NO_CONTEXT) << eglGetError();
        ASSERT_EQ(eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_), EGL_TRUE);
        glGenRenderbuffers(2, renderbuffers_);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  renderbuffers_[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  renderbuffers_[1]);
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum{GL_FRAMEBUFFER_COMPLETE});
        renderer_ = std::make_unique<SceneRenderer>(
            [](const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); });
        ASSERT_EQ(renderer_->error(), "");

        fresh();
    }

    // An empty layout on a board 1000 by 600 mm, its root at (350, 300) heading east.
    void fresh() {
        NewLayout(state);
        state.frame = FrameOfBaseboard({RectangleShape(0, 0, 1000, 600)});
        root()->x = 350.0;
        root()->y = 300.0;
        root()->angle = 0.0;
    }

    void TearDown() override {
        closeContext();
        ResumeLeakCheck();
    }

    void closeContext() {
        if (display_ == EGL_NO_DISPLAY) {
            return;
        }
        renderer_.reset();
        if (context_ != EGL_NO_CONTEXT) {
            glDeleteFramebuffers(1, &framebuffer_);
            glDeleteRenderbuffers(2, renderbuffers_);
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display_, context_);
        }
        eglTerminate(display_);
    }

    // Three straights from the root, 300 mm east, their far end at the given height.
    TrackNode* layThree(double rise) {
        TrackNode* end = lay(lay(lay(root(), straight), straight), straight);
        end->flags |= kFixedZ;
        end->z = rise;
        root()->flags |= kFixedZ;
        root()->z = rise;
        return end;
    }

    // Looks at the middle of the three straights from the south, 45 degrees above, from near
    // enough that the bed is many pixels wide; the current node, if any, is marked.
    void render(bool grades = false, const TrackNode* current = nullptr) {
        place();
        mesh = build();
        const QVector3D target(static_cast<float>(500.0 - mesh.originX),
                               static_cast<float>(300.0 - mesh.originY), 0.0f);
        const QVector3D eye = target + QVector3D(0.0f, -200.0f, 200.0f);
        projection = QMatrix4x4();
        projection.perspective(40.0f, static_cast<float>(kWidth) / kHeight, 5.0f, 5000.0f);
        projection.lookAt(eye, target, QVector3D(0.0f, 0.0f, 1.0f));
        std::optional<QVector3D> marker;
        if (current != nullptr) {
            marker = local(current->x, current->y, current->z);
        }
        show(grades, marker);
    }

    // Draws `mesh` through `projection` and reads the picture back.
    void show(bool grades = false, std::optional<QVector3D> marker = {}) {
        renderer_->upload(mesh);
        SceneFrame frame;
        frame.projection = projection;
        frame.width = kWidth;
        frame.height = kHeight;
        frame.grades = grades;
        frame.marker = marker;
        renderer_->draw(frame);
        pixels.assign(static_cast<size_t>(4 * kWidth * kHeight), 0);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

    // The mesh's place of a world point.
    QVector3D local(double x, double y, double z) const {
        return QVector3D(static_cast<float>(x - mesh.originX), static_cast<float>(y - mesh.originY),
                         static_cast<float>(z));
    }

    // The colour where the camera puts the point, and whether the point is in the picture.
    bool colourAt(const QVector3D& place, Rgb& colour) const {
        const QVector3D ndc = projection.map(place);
        const int x = static_cast<int>((ndc.x() + 1.0f) / 2.0f * kWidth);
        const int y = static_cast<int>((ndc.y() + 1.0f) / 2.0f * kHeight);
        if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) {
            return false;
        }
        const size_t at = 4 * (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x));
        colour = {pixels[at], pixels[at + 1], pixels[at + 2]};
        return true;
    }
    Rgb colourAt(const QVector3D& place) const {
        Rgb colour{-1, -1, -1};
        EXPECT_TRUE(colourAt(place, colour)) << place.x() << "," << place.y() << "," << place.z();
        return colour;
    }

    // Whether a pixel of the colour lies within a pixel of where the camera puts the point.
    bool around(const QVector3D& place, const Rgb& wanted, int tolerance = 20) const {
        const QVector3D ndc = projection.map(place);
        const int cx = static_cast<int>((ndc.x() + 1.0f) / 2.0f * kWidth);
        const int cy = static_cast<int>((ndc.y() + 1.0f) / 2.0f * kHeight);
        for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, kHeight - 1); ++y) {
            for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, kWidth - 1); ++x) {
                const size_t at = 4 * (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x));
                if (Near({pixels[at], pixels[at + 1], pixels[at + 2]}, wanted, tolerance)) {
                    return true;
                }
            }
        }
        return false;
    }

    double bedTop(double z) const { return z + mesh.profile.bedHeight; }

    LayoutMesh mesh;
    QMatrix4x4 projection;
    std::vector<unsigned char> pixels;

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    GLuint framebuffer_ = 0;
    GLuint renderbuffers_[2] = {};
    std::unique_ptr<SceneRenderer> renderer_;
};

TEST_F(ScenePicture, RaisedTrackIsSeenAboveTheBoardWhereTheCameraPutsIt) {
    for (const double rise : {0.0, 60.0}) {
        SCOPED_TRACE(rise);
        layThree(rise);
        render();
        // Along the piece's centre line at its height the bed shows; the board beside it, and
        // under raised track the board shows where level track would be seen.
        for (const double x : {400.0, 450.0, 550.0, 600.0}) {
            EXPECT_TRUE(Near(colourAt(local(x, 300.0, bedTop(rise))), kBed))
                << x << ": " << Text(colourAt(local(x, 300.0, bedTop(rise))));
            EXPECT_TRUE(Near(colourAt(local(x, 240.0, 0.0)), kBoard))
                << Text(colourAt(local(x, 240.0, 0.0)));
            if (rise > 0.0) {
                EXPECT_FALSE(Near(colourAt(local(x, 300.0, bedTop(0.0))), kBed))
                    << x << ": " << Text(colourAt(local(x, 300.0, bedTop(0.0))));
            }
        }
        fresh();
    }
}

TEST_F(ScenePicture, GradeColoursShowOnlyWhenAsked) {
    // 7.5 mm over 300 mm: 2.5 %, the third band.
    layThree(0.0)->z = 7.5;
    const QVector3D middle = local(500.0, 300.0, bedTop(3.75));
    const Colour& band = kGradeColours[2];
    const Rgb graded = Lit(band.r / 255.0, band.g / 255.0, band.b / 255.0);
    render(true);
    EXPECT_TRUE(Near(colourAt(middle), graded)) << Text(colourAt(middle));
    render(false);
    EXPECT_TRUE(Near(colourAt(middle), kBed)) << Text(colourAt(middle));
}

TEST_F(ScenePicture, HiddenTrackIsFaintOverTheBoard) {
    layThree(0.0);
    root()->next[0]->flags |= kHidden;
    render();
    // The middle straight is hidden: the board shows through its bed; the others' beds do not.
    Rgb faint;
    for (size_t i = 0; i < 3; ++i) {
        faint[i] = static_cast<int>(std::lround(0.3 * kBed[i] + 0.7 * kBoard[i]));
    }
    const Rgb hidden = colourAt(local(500.0, 300.0, bedTop(0.0)));
    EXPECT_TRUE(Near(hidden, faint)) << Text(hidden);
    EXPECT_FALSE(Near(hidden, kBoard)) << Text(hidden);
    EXPECT_TRUE(Near(colourAt(local(420.0, 300.0, bedTop(0.0))), kBed));
    EXPECT_TRUE(Near(colourAt(local(580.0, 300.0, bedTop(0.0))), kBed));
}

TEST_F(ScenePicture, TheCurrentNodeIsMarkedWhereTheProjectionPutsIt) {
    layThree(20.0);
    const TrackNode* node = root()->next[0];
    render(false, node);
    const double top = node->z + 8.0 * mesh.profile.gauge;
    EXPECT_TRUE(around(local(node->x, node->y, (node->z + top) / 2.0), kMarker));
    EXPECT_TRUE(around(local(node->x, node->y, top), kMarker));
    // Nowhere else: not at the other end of the piece.
    EXPECT_FALSE(around(local(node->x + 100.0, node->y, (node->z + top) / 2.0), kMarker));
}

TEST_F(ScenePicture, FarTrackOfALargeLayoutIsDrawnAsLinesWhereItLies) {
    // Above a million triangles, seen whole from high above: every square is far, and its track
    // is lines in the bed's own colour, unshaded, through the nodes.
    FakePlatform bigPlatform;
    AppState big{bigPlatform};
    GenerateLayout(big, 100000);
    MeshOptions options;
    options.detail = MeshDetail::Coarse;
    options.board = false;
    mesh = BuildLayoutMesh(big.layout, big.library, big.frame, options);
    QVector3D low(1e9f, 1e9f, 0.0f), high(-1e9f, -1e9f, 0.0f);
    size_t triangles = 0;
    for (const MeshGroup& group : mesh.groups) {
        for (const MeshPrimitive& p : group.primitives) {
            triangles += p.indices.size() / 3;
            for (const MeshVertex& v : p.vertices) {
                low = QVector3D(std::min(low.x(), v.x), std::min(low.y(), v.y), 0.0f);
                high = QVector3D(std::max(high.x(), v.x), std::max(high.y(), v.y), 0.0f);
            }
        }
    }
    ASSERT_GT(triangles, 1000000u);
    const QVector3D middle = (low + high) / 2.0f;
    const float size = std::max(high.x() - low.x(), high.y() - low.y());
    projection = QMatrix4x4();
    projection.perspective(40.0f, static_cast<float>(kWidth) / kHeight, size / 100.0f,
                           size * 10.0f);
    projection.lookAt(middle + QVector3D(0.0f, -0.01f * size, 1.6f * size), middle,
                      QVector3D(0.0f, 0.0f, 1.0f));
    show();
    const Rgb line = {115, 97, 77};
    int seen = 0, sampled = 0;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        int n = 0;
        WalkTree(big.layout.LayerRoot[static_cast<size_t>(layer)], [&](const TrackNode* node) {
            if (n++ % 997 == 0 && !(node->flags & kHidden)) {
                ++sampled;
                seen += around(local(node->x, node->y, node->z), line, 4);
            }
        });
    }
    ASSERT_GT(sampled, 50);
    EXPECT_GT(seen, sampled * 9 / 10) << seen << " of " << sampled;
}

} // namespace
