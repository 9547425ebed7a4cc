#pragma once

#include <QColor>
#include <QPushButton>

#include <functional>

namespace qm {

class ColourSwatch;
class ControlBinder;
class UiHost;

// The screen colour of a swatch value: RGB with red in the low byte; a value
// whose top byte is 0xFF names the button face colour of the style.
QColor swatchColour(quint32 value, const QColor& buttonFace);

// A flat button painted in the colour of a ColourSwatch model. A click runs
// `choose` when given (a handler of the program), else asks the host's colour
// dialog and sets the model with the answer (cancel changes nothing).
class ColourSwatchButton : public QPushButton {
    Q_OBJECT
public:
    ColourSwatchButton(ColourSwatch& model, ControlBinder& binder, UiHost& host, QWidget* parent,
                       std::function<void()> choose = {});
    QSize sizeHint() const override { return {40, 22}; }
    // No caption: any room that shows the colour is enough.
    QSize minimumSizeHint() const override { return {12, 10}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColourSwatch& m_model;
};

} // namespace qm
