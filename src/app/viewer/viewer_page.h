#pragma once

// The "Viewer" tab: the viewer with its zoom panel (Fit, 1x, 2x, the zoom bar
// and its label) and the word inspection box that follows the mouse while Alt
// is held.

#include <QWidget>

class QLabel;

namespace qm {

class Quillmark;
class ControlBinder;
class ViewerWidget;

class ViewerPage : public QWidget {
    Q_OBJECT
public:
    ViewerPage(Quillmark& q, ControlBinder& binder, QWidget* parent = nullptr);

    enum class ZoomSender { Fit, OneX, TwoX, Bar };

    // Shows a picture; a picture of another size than the last one is fitted.
    void showPicture(const QImage& picture);
    // SetZoom: fits the picture to the viewer and runs ViewerZoom.
    void setZoom();
    // ViewerZoom: the zoom buttons and the bar.
    void viewerZoom(ZoomSender sender);
    // The fit ratio last computed by setZoom.
    double fitZoom() const { return m_fitZoom; }

    // While Alt is held the inspection box follows the mouse.
    void setFactBoxActive(bool on);
    bool factBoxVisible() const;

    ViewerWidget* viewer() const { return m_viewer; }

private:
    QWidget* buildZoomPanel(ControlBinder& binder);
    void mouseMoved(QPoint picturePoint, QPoint viewportPoint);

    Quillmark& m_q;
    ViewerWidget* m_viewer;
    QLabel* m_factBox;
    bool m_factBoxActive = false;
    double m_fitZoom = 1.0;
};

} // namespace qm
