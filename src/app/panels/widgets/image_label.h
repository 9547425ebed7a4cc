#pragma once

#include <QLabel>

namespace qm {

class ControlBinder;
class ImageView;

// How a picture that does not fit is shown: colour strips fill their room,
// pictures keep their proportions.
enum class ImageFit { KeepProportions, Stretch };

// Shows the picture of an ImageView model, scaled down to fit the label (strips
// are stretched to fill it), and follows every change of the model. The
// label asks for the model's design size when it has one.
class ImageLabel : public QLabel {
    Q_OBJECT
public:
    ImageLabel(ImageView& model, ControlBinder& binder, QWidget* parent, ImageFit fit = ImageFit::KeepProportions);
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    ImageView& m_model;
    ImageFit m_fit;
};

} // namespace qm
