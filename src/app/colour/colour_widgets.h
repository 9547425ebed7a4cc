#pragma once

// Small widgets of the colour panels that show a control model the binder does
// not know: a picture (preview, strip), a colour swatch, and an HSV box.

#include <QFrame>
#include <QLabel>

#include <functional>

namespace qm {

class ColourSwatch;
class ControlBinder;
class HsvBox;
class ImageView;

// Shows the picture of an ImageView model at its own size (or the model's
// design size while it has none) and follows its changes; a press reports
// the point in picture pixels.
class ModelImageLabel : public QLabel {
    Q_OBJECT
public:
    ModelImageLabel(ImageView& model, ControlBinder& binder, QWidget* parent = nullptr);

signals:
    void pressed(QPoint picturePoint);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refresh();
    ImageView& m_model;
};

// A plain area in the colour of a ColourSwatch model (a colour patch or a
// panel behind other widgets); follows the model and reports presses on
// itself (not on its children).
class SwatchWidget : public QFrame {
    Q_OBJECT
public:
    SwatchWidget(ColourSwatch& model, ControlBinder& binder, QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refresh();
    ColourSwatch& m_model;
};

// An HSV colour box: a saturation (across) by value (down) square at the
// model's hue, and a hue bar at its right. A press and each move while the
// button is held pick the colour under the mouse; by default the model takes
// it through its setter. The callbacks let a panel route the drag through
// its own handlers (the variation box's drag handlers).
class HsvBoxWidget : public QWidget {
    Q_OBJECT
public:
    HsvBoxWidget(HsvBox& model, ControlBinder& binder, QWidget* parent = nullptr);

    std::function<void()> onPress;
    std::function<void(int hue, int saturation, int value)> onPick;
    std::function<void()> onRelease;

    QSize sizeHint() const override { return {130, 100}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pickAt(QPoint p);
    QRect squareRect() const;
    QRect hueRect() const;
    HsvBox& m_model;
    bool m_onHueBar = false;
};

} // namespace qm
