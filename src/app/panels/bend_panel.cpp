/*
 * Builds the bend panel: a check box, four curve choices, three sliders, the preview text and the
 * preview image. The controls are bound to the program state through PanelKit. An event filter on
 * the image keeps BendPreviewShown in step with its visibility and asks for a fresh preview each
 * time it appears.
 */
#include "app/panels/panel_builders.h"

#include "app/panels/panel_kit.h"
#include "app/panels/widgets/image_label.h"
#include "core/state/quillmark.h"
#include "core/type/bend_controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

namespace qm {

namespace {

// The bend preview is drawn while the window shows it, and only then: a long
// preview text costs time that nobody should wait for unseen.
class PreviewVisibility : public QObject {
public:
    // The preview is the parent, so the filter is deleted with it and needs no other owner. The
    // program state must outlive both, as the destructor still writes to it.
    PreviewVisibility(Quillmark& q, QObject* preview) : QObject(preview), m_q(q) {}
    ~PreviewVisibility() override { m_q.BendPreviewShown = false; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The flag is set before UpdatePreview, so that a drawing step that tests it finds the
        // preview shown. Qt also sends these events when a parent widget is shown or hidden.
        if (event->type() == QEvent::Show) {
            m_q.BendPreviewShown = true;
            UpdatePreview(m_q);
        } else if (event->type() == QEvent::Hide) {
            m_q.BendPreviewShown = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Quillmark& m_q;
};

} // namespace

QWidget* buildBendPanel(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("DockBend"));
    PanelKit kit(q, binder, panel);
    QBoxLayout* column = panelColumn(panel);
    column->addWidget(kit.check(q.BendBox));

    QGroupBox* curves = kit.group(QString());
    PanelKit in(q, binder, curves);
    auto* grid = new QGridLayout(curves);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->addWidget(in.radio(q.RBCirc), 0, 0);
    grid->addWidget(in.radio(q.RBWave), 0, 1);
    grid->addWidget(in.radio(q.RBPara), 1, 0);
    grid->addWidget(in.radio(q.RBCros), 1, 1);
    column->addWidget(curves);

    addSliderRow(column, kit.label(q.BendLbl1), kit.slider(q.BendBar1));
    addSliderRow(column, kit.label(q.BendLbl2), kit.slider(q.BendBar2));
    addSliderRow(column, kit.label(q.BendLbl3), kit.slider(q.BendBar3));
    column->addWidget(kit.edit(q.BendText));
    ImageLabel* preview = kit.image(q.Viewer32, ImageFit::KeepProportions);
    preview->setFrameShape(QFrame::StyledPanel);
    // Installed while the panel is being built, before its first Show event, which would otherwise
    // be missed.
    preview->installEventFilter(new PreviewVisibility(q, preview));
    column->addWidget(preview, 1);
    return panel;
}

} // namespace qm
