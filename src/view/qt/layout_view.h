// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editing/layer_drag.h"
#include "view/view_transform.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QImage>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;
struct ViewContext;
struct TrackNode;

// The layout view: draws the layout, scrolls and pans it, shows the mouse position and picks
// nodes. What it draws is kept in a picture, so drawing after a pick or after laying a piece
// goes into the picture and updates only the part it touched.
class LayoutView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit LayoutView(ViewContext& state, QWidget* parent = nullptr);

    // The platform's requests for this view.
    void invalidateView();
    void drawFrom(TrackNode* node);
    void notePieces(const std::vector<TrackNode*>& nodes);
    void redrawPieces(const std::vector<TrackNode*>& nodes);
    void relabelCurrent(TrackNode* previous);
    void relabelShift(TrackNode* previous);
    void setScrollThumb(bool vertical, int pos);
    void setHandCursor(bool on);
    void captureMouse(bool on);

    // Takes the viewport's size into the view state.
    void adoptViewportSize();

    // Shows the node popup and returns the item chosen; tests replace QMenu::exec.
    using PopupRunner = std::function<QAction*(QMenu& menu, QPoint globalPos)>;
    void setPopupRunner(PopupRunner runner) { popupRunner = std::move(runner); }

signals:
    // An item of the node popup was chosen, or the mouse is over one (for its help text).
    void commandTriggered(int id);
    void commandHovered(int id);
    void popupClosed();
    // A left click picked the current node or the shift node.
    void nodePicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scrollAction(bool vertical, int action);
    void thumbReleased(bool vertical);
    void renderPicture();
    template <typename Draw> void drawNow(Draw draw);
    // The area the pieces and labels of the nodes cover in the picture.
    QRect areaOf(const std::vector<TrackNode*>& nodes);
    // Paints the area of the picture anew, as a paint of everything would.
    void repaintArea(const QRect& area);
    void showNodePopup(int px, int py, const std::string& text);

    ViewContext& state;
    QImage picture;
    bool pictureValid = false;
    // Where the pieces of an undo or redo were before it, and what a partial paint draws into
    // before its area is taken into the picture.
    QRect notedArea;
    QImage areaScratch;
    bool focusTaken = false;
    int thumb[2] = {0, 0};
    int wheelRemainder = 0;
    int zoomRemainder = 0;
    double pinchRemainder = 0.0;
    std::optional<HandGrip> middlePan;
    LayerDrag layerDrag;
    std::optional<QCursor> savedCursor;
    PopupRunner popupRunner;
};
