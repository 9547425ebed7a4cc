/*
 * Builds two group boxes of colour controls and hands each back as a child of the given parent.
 * The widgets are created inside their group and bound to the models of q, so after building, the
 * binder keeps them current and nothing here needs to be called again. In the effect group,
 * presses on the patches and on the area behind them are passed to SetFXColors with the matching
 * model. The widgets and lambdas hold references to q, which must outlive the groups.
 */
#include "app/colour/colour_groups.h"

#include "app/binding/control_binder.h"
#include "app/colour/colour_widgets.h"
#include "core/colour/colour_effect.h"
#include "core/state/quillmark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace qm {

namespace {

// The margin of the effect background around its two patches, pixels.
constexpr int kEffectFrame = 6;

// The picture label is a child of the swatch, so the panel's colour shows as a border of at least
// 4 pixels around the picture.
QWidget* schemePreview(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    auto* panel = new SwatchWidget(q.SchemePanel, binder, parent);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(new ModelImageLabel(q.SchemeImg32, binder, panel));
    return panel;
}

} // namespace

QWidget* createColourSchemeGroup(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    auto* group = new QGroupBox(widgetCaption(q.GroupBox7Folded.caption()), parent);
    group->setObjectName(QStringLiteral("GroupBox7"));
    auto* grid = new QGridLayout(group);

    auto* hsv = new HsvBoxWidget(q.SchemeHSVBox, binder, group);
    // The hue box spans all three rows of column 0. The slider takes rows 0 and 1 of column 1 with
    // its label in row 2, and column 2 holds the scheme type, the switch and the preview.
    grid->addWidget(hsv, 0, 0, 3, 1);

    auto* shift = new QSlider(Qt::Vertical, group);
    binder.bind(shift, q.ColorShiftBar);
    grid->addWidget(shift, 0, 1, 2, 1, Qt::AlignHCenter);
    auto* shiftLabel = new QLabel(group);
    binder.bind(shiftLabel, q.ColorShiftLbl);
    grid->addWidget(shiftLabel, 2, 1, Qt::AlignHCenter);

    auto* type = new QComboBox(group);
    binder.bind(type, q.ColorSchemeBox);
    grid->addWidget(type, 0, 2);
    auto* use = new QCheckBox(group);
    binder.bind(use, q.SchemeBox);
    grid->addWidget(use, 1, 2);
    grid->addWidget(schemePreview(q, binder, group), 2, 2);
    // Extra width goes to the hue box; the other columns keep the width they need.
    grid->setColumnStretch(0, 1);
    return group;
}

QWidget* createColourEffectGroup(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("Color FX"), parent);
    group->setObjectName(QStringLiteral("ColorFXGroup"));
    auto* layout = new QVBoxLayout(group);

    auto* use = new QCheckBox(group);
    binder.bind(use, q.CBColorFX);
    layout->addWidget(use);
    auto* luminance = new QCheckBox(group);
    binder.bind(luminance, q.CBLumOnly);
    layout->addWidget(luminance);

    // Both patches sit inside this swatch, and the margins leave a strip of it uncovered on each
    // side, so the background can be seen and pressed too.
    auto* background = new SwatchWidget(q.Panel11, binder, group);
    auto* patches = new QHBoxLayout(background);
    patches->setContentsMargins(kEffectFrame, kEffectFrame, kEffectFrame, kEffectFrame);
    patches->setSpacing(kEffectFrame);
    auto* base = new SwatchWidget(q.BaseColor, binder, background);
    base->setFixedSize(49, 21);
    base->setFrameShape(QFrame::Box);
    patches->addWidget(base);
    auto* fade = new ModelImageLabel(q.FillColor, binder, background);
    patches->addWidget(fade);
    // Keeps the patches at the left; the space left over still belongs to the background.
    patches->addStretch();
    layout->addWidget(background);

    auto* hint = new QLabel(group);
    binder.bind(hint, q.ColorFXLbl);
    layout->addWidget(hint);

    // Both patches accept their mouse presses, so a press on one does not reach the background and
    // start a second call. The group is the context object, which ends the connections with it.
    // The point reported by the fade strip is dropped, as SetFXColors is told just which model was
    // pressed.
    QObject::connect(base, &SwatchWidget::pressed, group, [&q] { SetFXColors(q, &q.BaseColor); });
    QObject::connect(fade, &ModelImageLabel::pressed, group, [&q] { SetFXColors(q, &q.FillColor); });
    QObject::connect(background, &SwatchWidget::pressed, group, [&q] { SetFXColors(q, &q.Panel11); });
    return group;
}

} // namespace qm
