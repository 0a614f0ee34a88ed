// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/command.h"
#include "scene/layout_mesh.h"

#include <QMatrix4x4>
#include <QOpenGLWidget>
#include <QPoint>
#include <QVector3D>
#include <memory>
#include <vector>

class SceneRenderer;
struct ViewContext;

// The layout in 3D, in a window of its own: the mesh of the layers shown, drawn with shaders of
// our own. Left drag orbits about the point in the middle of the view, middle or Shift drag
// pans, the wheel zooms about the point under the cursor, Home fits the layout. D looks along
// the track from the current node, as a driver would, until the camera is moved; the arrow keys
// step the current node as in the layout view, and the driver's view goes with it. Hidden
// track is drawn faint, the current node is marked, and with Display Grades on the track takes
// the grade colours of the layout view.
class SceneView : public QOpenGLWidget {
    Q_OBJECT

public:
    explicit SceneView(ViewContext& state, QWidget* parent = nullptr);
    ~SceneView() override;

    // Builds the mesh again from the layout as it is now and repaints.
    void refresh();
    // Looks at the whole layout from the south, from above at an angle.
    void fit();
    // Turns the camera about the point looked at, by radians about the vertical and upward.
    void orbit(double yaw, double pitch);
    // Looks at the node from nearby, from the south and above.
    void lookAt(const TrackNode& node);
    // Looks along the track from the current node, and follows it.
    void driverView();
    bool inDriverView() const { return driver_; }

    // The projection from the mesh's places to the view's normalised device coordinates.
    QMatrix4x4 projection() const;
    // What the view draws.
    const LayoutMesh& mesh() const { return mesh_; }

signals:
    // An arrow key, for the main window to step the current node with.
    void step(Command command);

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QVector3D eye() const;
    // The point looked at; in the driver's view ahead of the current node.
    QVector3D target() const;
    // Where the ray through the window point meets the plane at height z; false when it runs
    // away from it.
    bool onPlane(QPoint at, double z, QVector3D& point) const;
    // Back to orbiting, about the point that the driver's view looked at.
    void leaveDriverView();

    ViewContext& state_;
    LayoutMesh mesh_;
    bool meshChanged_ = true;
    std::unique_ptr<SceneRenderer> renderer_;
    // The camera: the point looked at (relative to the mesh's origin), how far away, and from
    // where (yaw about the vertical, pitch above the horizontal), in mm and radians.
    QVector3D target_;
    double distance_ = 2000.0;
    double yaw_ = -1.5707963;
    double pitch_ = 0.6;
    QPoint last_;
    bool fitted_ = false;
    bool driver_ = false;
};
