// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/qt/scene_view.h"

#include "model/nodes.h"
#include "view/grade_bands.h"
#include "view/view_context.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Beyond these many nodes the view leaves out the sleepers, and then draws the bed's upper face
// alone, to keep its frame rate on a software renderer (bench/README.md).
constexpr size_t kSleeperNodes = 2000;
constexpr size_t kCoarseNodes = 8000;
constexpr float kHiddenAlpha = 0.3f;

const char* const kVertexShader = R"(
#version 120
attribute vec3 place;
attribute float grade;
uniform mat4 mvp;
varying vec3 world;
varying float slope;
void main() {
    world = place;
    slope = abs(grade);
    gl_Position = mvp * vec4(place, 1.0);
}
)";

// Faces are shaded flat from the slope of the surface across the pixel.
const char* const kFragmentShader = R"(
#version 120
varying vec3 world;
varying float slope;
uniform vec4 colour;
uniform bool grades;
uniform bool lit;
uniform vec3 bands[5];
void main() {
    vec3 base = colour.rgb;
    if (!lit) {
        gl_FragColor = colour;
        return;
    }
    vec3 n = normalize(cross(dFdx(world), dFdy(world)));
    if (grades) {
        base = slope < 1.0 ? bands[0] : slope < 2.0 ? bands[1] : slope < 3.0 ? bands[2]
             : slope < 4.0 ? bands[3] : bands[4];
    }
    float light = 0.35 + 0.65 * abs(dot(n, normalize(vec3(0.3, -0.5, 0.8))));
    gl_FragColor = vec4(base * light, colour.a);
}
)";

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

size_t nodesShown(const ViewContext& state) {
    size_t count = 0;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (state.layout.LayerShown[static_cast<size_t>(layer)]) {
            WalkTree(state.layout.LayerRoot[static_cast<size_t>(layer)],
                     [&count](const TrackNode*) { ++count; });
        }
    }
    return count;
}

} // namespace

SceneView::SceneView(ViewContext& state, QWidget* parent) : QOpenGLWidget(parent), state_(state) {
    setWindowTitle(QStringLiteral("3D View"));
    setFocusPolicy(Qt::StrongFocus);
    resize(900, 600);
    refresh();
}

SceneView::~SceneView() {
    makeCurrent();
    buffers_.clear();
    marker_.reset();
    program_.reset();
    doneCurrent();
}

void SceneView::refresh() {
    MeshOptions options;
    options.layers = state_.layout.LayerShown;
    const size_t nodes = nodesShown(state_);
    options.detail = nodes > kCoarseNodes ? MeshDetail::Coarse : MeshDetail::Full;
    options.sleepers = nodes <= kSleeperNodes;
    options.lowest = state_.view.ZLow;
    options.highest = state_.view.ZHigh;
    const double originX = mesh_.originX, originY = mesh_.originY;
    BuildLayoutMesh(state_.layout, state_.library, state_.frame, options, mesh_);
    // The camera stays on the same place of the world when the origin moves.
    target_ += QVector3D(static_cast<float>(originX - mesh_.originX),
                         static_cast<float>(originY - mesh_.originY), 0.0f);
    meshChanged_ = true;
    if (!fitted_) {
        fit();
    }
    update();
}

void SceneView::fit() {
    QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0.0f);
    QVector3D high = -low;
    for (const MeshGroup& group : mesh_.groups) {
        for (const MeshPrimitive& p : group.primitives) {
            for (const MeshVertex& v : p.vertices) {
                low = QVector3D(std::min(low.x(), v.x), std::min(low.y(), v.y), 0.0f);
                high = QVector3D(std::max(high.x(), v.x), std::max(high.y(), v.y), 0.0f);
            }
        }
    }
    if (low.x() > high.x()) {
        low = high = QVector3D();
    }
    target_ = (low + high) / 2.0f;
    const double size = std::max<double>({high.x() - low.x(), high.y() - low.y(), 200.0});
    distance_ = 1.3 * size;
    yaw_ = -1.5707963;
    pitch_ = 0.6;
    fitted_ = true;
    update();
}

QVector3D SceneView::eye() const {
    const double c = std::cos(pitch_);
    return target_ +
           static_cast<float>(distance_) * QVector3D(static_cast<float>(c * std::cos(yaw_)),
                                                     static_cast<float>(c * std::sin(yaw_)),
                                                     static_cast<float>(std::sin(pitch_)));
}

QVector3D SceneView::target() const {
    const TrackNode* node = state_.layout.CurNode;
    if (!driver_ || node == nullptr) {
        return target_;
    }
    // A little above the rails, a few gauges ahead.
    const double gauge = mesh_.profile.gauge;
    const double ahead = 40.0 * gauge;
    return QVector3D(static_cast<float>(node->x - mesh_.originX + ahead * std::cos(node->angle)),
                     static_cast<float>(node->y - mesh_.originY + ahead * std::sin(node->angle)),
                     static_cast<float>(node->z + mesh_.profile.bedHeight + gauge));
}

QMatrix4x4 SceneView::projection() const {
    QMatrix4x4 m;
    const TrackNode* node = state_.layout.CurNode;
    if (driver_ && node != nullptr) {
        const double gauge = mesh_.profile.gauge;
        const QVector3D seat(static_cast<float>(node->x - mesh_.originX),
                             static_cast<float>(node->y - mesh_.originY),
                             static_cast<float>(node->z + mesh_.profile.bedHeight + 3.0 * gauge));
        m.perspective(60.0f, static_cast<float>(std::max(width(), 1)) / std::max(height(), 1),
                      static_cast<float>(gauge / 4.0), static_cast<float>(distance_ * 20.0));
        m.lookAt(seat, target(), QVector3D(0.0f, 0.0f, 1.0f));
        return m;
    }
    m.perspective(40.0f, static_cast<float>(std::max(width(), 1)) / std::max(height(), 1),
                  static_cast<float>(distance_ / 200.0), static_cast<float>(distance_ * 20.0));
    m.lookAt(eye(), target_, QVector3D(0.0f, 0.0f, 1.0f));
    return m;
}

void SceneView::lookAt(const TrackNode& node) {
    driver_ = false;
    target_ = QVector3D(static_cast<float>(node.x - mesh_.originX),
                        static_cast<float>(node.y - mesh_.originY), static_cast<float>(node.z));
    distance_ = 80.0 * mesh_.profile.gauge;
    yaw_ = -1.5707963;
    pitch_ = 0.6;
    fitted_ = true;
    update();
}

void SceneView::driverView() {
    driver_ = state_.layout.CurNode != nullptr;
    update();
}

bool SceneView::onPlane(QPoint at, double z, QVector3D& point) const {
    const QMatrix4x4 inverse = projection().inverted();
    const float x = 2.0f * static_cast<float>(at.x()) / std::max(width(), 1) - 1.0f;
    const float y = 1.0f - 2.0f * static_cast<float>(at.y()) / std::max(height(), 1);
    const QVector3D nearPoint = inverse.map(QVector3D(x, y, -1.0f));
    const QVector3D farPoint = inverse.map(QVector3D(x, y, 1.0f));
    const QVector3D ray = farPoint - nearPoint;
    if (std::fabs(ray.z()) < 1e-9f) {
        return false;
    }
    const float t = (static_cast<float>(z) - nearPoint.z()) / ray.z();
    if (t < 0.0f) {
        return false;
    }
    point = nearPoint + t * ray;
    return true;
}

void SceneView::initializeGL() {
    initializeOpenGLFunctions();
    program_ = std::make_unique<QOpenGLShaderProgram>();
    program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    program_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    program_->bindAttributeLocation("place", 0);
    program_->bindAttributeLocation("grade", 1);
    program_->link();
    marker_ = std::make_unique<QOpenGLBuffer>(QOpenGLBuffer::VertexBuffer);
    marker_->create();
    meshChanged_ = true;
}

void SceneView::resizeGL(int, int) {}

void SceneView::upload() {
    buffers_.clear();
    for (const MeshGroup& group : mesh_.groups) {
        for (const MeshPrimitive& p : group.primitives) {
            Buffers b{p.material, p.hidden, static_cast<int>(p.indices.size()),
                      std::make_unique<QOpenGLBuffer>(QOpenGLBuffer::VertexBuffer),
                      std::make_unique<QOpenGLBuffer>(QOpenGLBuffer::IndexBuffer)};
            b.vertices->create();
            b.vertices->bind();
            b.vertices->allocate(p.vertices.data(),
                                 static_cast<int>(p.vertices.size() * sizeof(MeshVertex)));
            b.indices->create();
            b.indices->bind();
            b.indices->allocate(p.indices.data(),
                                static_cast<int>(p.indices.size() * sizeof(uint32_t)));
            buffers_.push_back(std::move(b));
        }
    }
    meshChanged_ = false;
}

void SceneView::draw(const Buffers& b, const QMatrix4x4& mvp) {
    b.vertices->bind();
    b.indices->bind();
    program_->setUniformValue("mvp", mvp);
    const QVector3D colour = colourOf(b.material);
    program_->setUniformValue("colour", QVector4D(colour, b.hidden ? kHiddenAlpha : 1.0f));
    const bool grades = state_.display.ShowGrades &&
                        (b.material == MeshMaterial::Bed || b.material == MeshMaterial::Rail);
    program_->setUniformValue("grades", grades);
    program_->setUniformValue("lit", true);
    program_->enableAttributeArray(0);
    program_->enableAttributeArray(1);
    program_->setAttributeBuffer(0, GL_FLOAT, 0, 3, sizeof(MeshVertex));
    program_->setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 1, sizeof(MeshVertex));
    glDrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_INT, nullptr);
}

void SceneView::paintGL() {
    if (meshChanged_) {
        upload();
    }
    glClearColor(0.86f, 0.90f, 0.95f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    program_->bind();
    QVector3D bands[kGradeBandCount];
    for (int i = 0; i < kGradeBandCount; ++i) {
        const Colour& c = kGradeColours[static_cast<size_t>(i)];
        bands[i] = QVector3D(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
    }
    program_->setUniformValueArray("bands", bands, kGradeBandCount);
    const QMatrix4x4 mvp = projection();
    glDisable(GL_BLEND);
    for (const Buffers& b : buffers_) {
        if (!b.hidden) {
            draw(b, mvp);
        }
    }
    // Faint track last, over what is behind it, without hiding what lies behind it in turn.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Buffers& b : buffers_) {
        if (b.hidden) {
            draw(b, mvp);
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (const TrackNode* node = state_.layout.CurNode) {
        const float x = static_cast<float>(node->x - mesh_.originX);
        const float y = static_cast<float>(node->y - mesh_.originY);
        const float z = static_cast<float>(node->z);
        const float top = z + static_cast<float>(8.0 * mesh_.profile.gauge);
        const float a = static_cast<float>(mesh_.profile.gauge);
        const MeshVertex mark[] = {{x, y, z, 0},       {x, y, top, 0},     {x - a, y, top, 0},
                                   {x + a, y, top, 0}, {x, y - a, top, 0}, {x, y + a, top, 0}};
        marker_->bind();
        marker_->allocate(mark, sizeof mark);
        program_->setUniformValue("mvp", mvp);
        program_->setUniformValue("colour", QVector4D(0.85f, 0.1f, 0.1f, 1.0f));
        program_->setUniformValue("grades", false);
        program_->setUniformValue("lit", false);
        program_->enableAttributeArray(0);
        program_->enableAttributeArray(1);
        program_->setAttributeBuffer(0, GL_FLOAT, 0, 3, sizeof(MeshVertex));
        program_->setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 1, sizeof(MeshVertex));
        glDisable(GL_DEPTH_TEST);
        glDrawArrays(GL_LINES, 0, 6);
        glEnable(GL_DEPTH_TEST);
    }
    program_->release();
}

void SceneView::mousePressEvent(QMouseEvent* event) {
    last_ = event->position().toPoint();
    leaveDriverView();
}

void SceneView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const QPoint moved = at - last_;
    const bool pan =
        (event->buttons() & Qt::MiddleButton) ||
        ((event->buttons() & Qt::LeftButton) && (event->modifiers() & Qt::ShiftModifier));
    if (pan) {
        QVector3D from, to;
        if (onPlane(last_, target_.z(), from) && onPlane(at, target_.z(), to)) {
            target_ -= to - from;
        }
    } else if (event->buttons() & Qt::LeftButton) {
        orbit(-0.01 * moved.x(), 0.01 * moved.y());
    }
    last_ = at;
    update();
}

void SceneView::orbit(double yaw, double pitch) {
    yaw_ += yaw;
    pitch_ = std::clamp(pitch_ + pitch, 0.05, 1.55);
    update();
}

void SceneView::wheelEvent(QWheelEvent* event) {
    leaveDriverView();
    const double factor = std::pow(0.999, event->angleDelta().y());
    QVector3D under;
    if (onPlane(event->position().toPoint(), target_.z(), under)) {
        target_ = under + static_cast<float>(factor) * (target_ - under);
    }
    distance_ = std::clamp(distance_ * factor, 10.0, 1e7);
    update();
}

void SceneView::leaveDriverView() {
    if (driver_) {
        // The camera orbits on about the point the driver looked at, from where the driver sat.
        const QVector3D looked = target();
        const QVector3D from = projection().inverted().map(QVector3D(0.0f, 0.0f, -1.0f));
        const QVector3D back = from - looked;
        target_ = looked;
        distance_ = std::max<double>(back.length(), 10.0);
        yaw_ = std::atan2(back.y(), back.x());
        pitch_ = std::clamp<double>(std::asin(back.z() / back.length()), 0.05, 1.55);
        driver_ = false;
    }
}

void SceneView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Home:
        driver_ = false;
        fit();
        return;
    case Qt::Key_D:
        driverView();
        return;
    case Qt::Key_Up:
        emit step(Command::StepUp);
        return;
    case Qt::Key_Down:
        emit step(Command::StepDown);
        return;
    case Qt::Key_Left:
        emit step(Command::StepLeft);
        return;
    case Qt::Key_Right:
        emit step(Command::StepRight);
        return;
    default:
        break;
    }
    QOpenGLWidget::keyPressEvent(event);
}
