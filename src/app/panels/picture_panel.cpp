/*
 * Builds the panel that shows the picture and holds its colour and mask options. buildPicturePanel
 * stacks the preview, the open button and the two groups; the groups use kits of their own, so
 * their widgets belong to the boxes. Bound widgets work through the models, while the open button
 * and the grey point slider also call core functions directly.
 */
#include "app/panels/panel_builders.h"

#include "app/panels/panel_kit.h"
#include "app/panels/widgets/image_label.h"
#include "core/mask/picture_mask.h"
#include "core/state/quillmark.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace qm {

namespace {

QGroupBox* coloursGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    QGroupBox* box = kit.group(QString());
    PanelKit in(q, kit.binder, box);
    QBoxLayout* column = panelColumn(box);
    column->addWidget(in.check(q.PictureBox));
    QBoxLayout* modes = panelRow();
    // Both radio buttons have the box as parent, and Qt makes such siblings exclusive by default,
    // so choosing one clears the other without a button group.
    modes->addWidget(in.radio(q.RadioBlack));
    modes->addWidget(in.radio(q.RadioWhite));
    modes->addStretch();
    column->addLayout(modes);
    column->addWidget(in.check(q.CBDual));
    return box;
}

QGroupBox* maskGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    QGroupBox* box = kit.group(QStringLiteral("Picture as a mask"));
    box->setObjectName(QStringLiteral("PictureMaskGroup"));
    PanelKit in(q, kit.binder, box);
    QBoxLayout* column = panelColumn(box);
    QBoxLayout* checks = panelRow();
    checks->addWidget(in.check(q.CBAsMask));
    checks->addWidget(in.check(q.CBBlackOutline));
    column->addLayout(checks);
    QSlider* gray = in.slider(q.GrayPointBar);
    // The masks are made again when the grey point is let go, not at every step.
    QObject::connect(gray, &QSlider::sliderReleased, gray, [&q] { GrayPointBarMouseUp(q); });
    // This label is tied to no model and no language key, so its text stays the same after a
    // language change.
    auto* grayLabel = new QLabel(QStringLiteral("50% Graypoint"), box);
    grayLabel->setObjectName(QStringLiteral("GrayPointLbl"));
    addSliderRow(column, grayLabel, gray);
    return box;
}

} // namespace

QWidget* buildPicturePanel(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("DockPict"));
    PanelKit kit(q, binder, panel);
    QBoxLayout* column = panelColumn(panel);
    ImageLabel* picture = kit.image(q.PictureImg, ImageFit::KeepProportions);
    picture->setFrameShape(QFrame::StyledPanel);
    picture->setMinimumHeight(140);
    column->addWidget(picture, 1);
    // Key 0 gives the fixed text. The command holds `q` by reference, so the state must outlive
    // the panel.
    QPushButton* open = kit.commandButton(0, QStringLiteral("Open picture"), [&q] { OpenPicture(q); });
    open->setObjectName(QStringLiteral("OpenPictureBtn"));
    column->addWidget(open);
    column->addWidget(coloursGroup(kit));
    column->addWidget(maskGroup(kit));
    return panel;
}

} // namespace qm
