// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/qt/scene_view.h"

#include "model/nodes.h"
#include "scene/qt/scene_renderer.h"
#include "view/view_context.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Beyond these many nodes the view leaves out the sleepers, and then draws the bed's upper face
// alone, to keep its frame rate on a software renderer (bench/README.md).
constexpr size_t kSleeperNodes = 2000;
constexpr size_t kCoarseNodes = 8000;
// Walks only the layers that are shown, so hiding layers can bring the sleepers and the full bed
// back.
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
    setWindowTitle(tr("3D View"));
    setFocusPolicy(Qt::StrongFocus);
    resize(900, 600);
    // Needs no GL context: the mesh is built in main memory and its upload waits for paintGL().
    refresh();
}

SceneView::~SceneView() {
    // The renderer's destructor deletes GL objects, so it must run here, while the context is
    // current, and not later with the other members.
    makeCurrent();
    renderer_.reset();
    doneCurrent();
}

void SceneView::refresh() {
    MeshOptions options;
    options.layers = state_.layout.LayerShown;
    const size_t nodes = nodesShown(state_);
    // 1500 nodes get the full bed and sleepers, 5000 the full bed without sleepers, 9000 the
    // coarse bed without sleepers.
    options.detail = nodes > kCoarseNodes ? MeshDetail::Coarse : MeshDetail::Full;
    options.sleepers = nodes <= kSleeperNodes;
    options.lowest = state_.view.ZLow;
    options.highest = state_.view.ZHigh;
    // Saved before BuildLayoutMesh overwrites mesh_. If the origin's x goes from 1000 to 1500, a
    // target at 200 becomes -300, and both are 1200 in the world.
    const double originX = mesh_.originX, originY = mesh_.originY;
    BuildLayoutMesh(state_.layout, state_.library, state_.frame, options, mesh_);
    // The camera stays on the same place of the world when the origin moves.
    target_ += QVector3D(static_cast<float>(originX - mesh_.originX),
                         static_cast<float>(originY - mesh_.originY), 0.0f);
    meshChanged_ = true;
    // Only a view not yet fitted is framed, so an edit of the layout leaves the user's camera
    // alone.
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
    // Still inside out, so there were no vertices, and the view centres on the mesh's origin.
    if (low.x() > high.x()) {
        low = high = QVector3D();
    }
    target_ = (low + high) / 2.0f;
    // The 200 keeps the camera off a tiny or empty layout: the distance is then at least 260 mm.
    const double size = std::max<double>({high.x() - low.x(), high.y() - low.y(), 200.0});
    distance_ = 1.3 * size;
    // Minus a quarter turn puts the eye on the negative y side of the target, so x runs to the
    // right and y away from the viewer.
    yaw_ = -1.5707963;
    pitch_ = 0.6;
    fitted_ = true;
    update();
}

// yaw_ turns about the vertical and pitch_ lifts above the horizontal, both in radians, at
// distance_ from target_.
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
    // A gauge of 9 mm looks 360 mm ahead along the node's angle.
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
        // The floors of 1 keep a collapsed widget from dividing by zero.
        m.perspective(60.0f, static_cast<float>(std::max(width(), 1)) / std::max(height(), 1),
                      static_cast<float>(gauge / 4.0), static_cast<float>(distance_ * 20.0));
        m.lookAt(seat, target(), QVector3D(0.0f, 0.0f, 1.0f));
        return m;
    }
    // Both planes scale with the distance: at 1000 mm they lie at 5 and 20000 mm, so zooming does
    // not cut the scene away.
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
    // Keeps a later refresh() from replacing this camera with a view of the whole layout.
    fitted_ = true;
    update();
}

void SceneView::driverView() {
    // Without a current node there is no seat, so the view stays in orbit.
    driver_ = state_.layout.CurNode != nullptr;
    update();
}

// Finds where the ray through a widget pixel meets the level plane at height z. point is written
// only when the answer is true.
bool SceneView::onPlane(QPoint at, double z, QVector3D& point) const {
    const QMatrix4x4 inverse = projection().inverted();
    const float x = 2.0f * static_cast<float>(at.x()) / std::max(width(), 1) - 1.0f;
    // Widget rows count downwards and device coordinates upwards, hence the flip.
    const float y = 1.0f - 2.0f * static_cast<float>(at.y()) / std::max(height(), 1);
    const QVector3D nearPoint = inverse.map(QVector3D(x, y, -1.0f));
    const QVector3D farPoint = inverse.map(QVector3D(x, y, 1.0f));
    const QVector3D ray = farPoint - nearPoint;
    // The ray runs level and does not meet the plane, or lies in it.
    if (std::fabs(ray.z()) < 1e-9f) {
        return false;
    }
    const float t = (static_cast<float>(z) - nearPoint.z()) / ray.z();
    // The plane is met only behind the near plane, as when the pointer is above the horizon.
    if (t < 0.0f) {
        return false;
    }
    point = nearPoint + t * ray;
    return true;
}

void SceneView::initializeGL() {
    QOpenGLContext* gl = context();
    renderer_ = std::make_unique<SceneRenderer>(
        [gl](const char* name) { return reinterpret_cast<void*>(gl->getProcAddress(name)); });
    if (!renderer_->error().empty()) {
        qWarning("3D view: %s", renderer_->error().c_str());
    }
    // A new renderer has empty buffers, and Qt may call this again for a new context, so the mesh
    // must be uploaded once more.
    meshChanged_ = true;
}

void SceneView::resizeGL(int, int) {}

void SceneView::paintGL() {
    // Uploading waits until here because Qt has made the context current for painting.
    if (meshChanged_) {
        renderer_->upload(mesh_);
        meshChanged_ = false;
    }
    SceneFrame frame;
    frame.projection = projection();
    const qreal ratio = devicePixelRatioF();
    // Qt's sizes are independent of the screen's scale: 900 wide at a ratio of 2 is 1800 device
    // pixels.
    frame.width = static_cast<int>(width() * ratio);
    frame.height = static_cast<int>(height() * ratio);
    frame.grades = state_.display.ShowGrades;
    if (const TrackNode* node = state_.layout.CurNode) {
        frame.marker =
            QVector3D(static_cast<float>(node->x - mesh_.originX),
                      static_cast<float>(node->y - mesh_.originY), static_cast<float>(node->z));
    }
    renderer_->draw(frame);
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
        // The target moves against the drag, so the ground grabbed stays under the pointer. If
        // either ray misses the plane, this move does not pan.
        if (onPlane(last_, target_.z(), from) && onPlane(at, target_.z(), to)) {
            target_ -= to - from;
        }
    } else if (event->buttons() & Qt::LeftButton) {
        // 100 pixels turn the camera by one radian.
        orbit(-0.01 * moved.x(), 0.01 * moved.y());
    }
    last_ = at;
    update();
}

void SceneView::orbit(double yaw, double pitch) {
    yaw_ += yaw;
    // The top stays below a quarter turn, about 1.571, since looking straight down would run along
    // the up vector given to lookAt. The bottom keeps the eye above the target.
    pitch_ = std::clamp(pitch_ + pitch, 0.05, 1.55);
    update();
}

void SceneView::wheelEvent(QWheelEvent* event) {
    leaveDriverView();
    // A common wheel notch of 120 gives about 0.887, so turning forward moves closer.
    const double factor = std::pow(0.999, event->angleDelta().y());
    QVector3D under;
    if (onPlane(event->position().toPoint(), target_.z(), under)) {
        // Target and distance shrink by the same factor about the point under the pointer, which
        // therefore stays in place on the screen.
        target_ = under + static_cast<float>(factor) * (target_ - under);
    }
    distance_ = std::clamp(distance_ * factor, 10.0, 1e7);
    update();
}

void SceneView::leaveDriverView() {
    if (driver_) {
        // The camera orbits on about the point the driver looked at, from where the driver sat.
        const QVector3D looked = target();
        // The middle of the near plane, a quarter gauge ahead of the seat, stands for the eye.
        // This and target() both read driver_, so it may be cleared only after them.
        const QVector3D from = projection().inverted().map(QVector3D(0.0f, 0.0f, -1.0f));
        const QVector3D back = from - looked;
        target_ = looked;
        distance_ = std::max<double>(back.length(), 10.0);
        yaw_ = std::atan2(back.y(), back.x());
        // The eye is about two gauges above a point forty gauges ahead, which gives a pitch near
        // 0.05, the lower limit.
        pitch_ = std::clamp<double>(std::asin(back.z() / back.length()), 0.05, 1.55);
        driver_ = false;
    }
}

void SceneView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Home:
        // Cleared first, since projection() would otherwise go on showing the driver's view after
        // the fit.
        driver_ = false;
        fit();
        return;
    case Qt::Key_D:
        driverView();
        return;
    case Qt::Key_Up:
        // The view only asks for the step; whoever is connected to the signal carries it out.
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
