/*
 * Builds the colour panel as one scrolling column of four groups: variation, scheme, palettes and
 * effect. Each group function makes its box and a second PanelKit for the widget inside it, then
 * fills that from controls of the program state. The functions only arrange and bind: what a
 * control does on a change is left to the core, apart from the step passed in for BackShape.
 */
#include "app/panels/panel_builders.h"

#include "app/panels/panel_kit.h"
#include "app/panels/widgets/colour_swatch_button.h"
#include "app/panels/widgets/folding_group.h"
#include "app/panels/widgets/hsv_picker.h"
#include "app/panels/widgets/image_label.h"
#include "core/colour/colour_variation.h"
#include "core/state/quillmark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace qm {

namespace {

// The pickers share the group's width with their sliders and stay low.
QWidget* picker(QWidget* w)
{
    w->setFixedHeight(84);
    return w;
}

QWidget* small(QWidget* swatch)
{
    swatch->setFixedSize(26, 20);
    return swatch;
}

// Tighter margins and spacing than panelColumn gives, set after the call so that they replace its
// values.
QBoxLayout* bodyColumn(QWidget* body)
{
    QBoxLayout* column = panelColumn(body);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    return column;
}

// Controls go into the group's body, not into the group itself, so the inner kit is made for
// body(). The picker and the sliders each have a stretch of 1 and so share the row's width evenly.
FoldingGroup* variationGroup(PanelKit& kit)
{
    // A reference to the program state, not to the kit. The BackShape lambda below captures it and
    // runs long after this function and the caller's kit are gone, so it must not capture the kit.
    Quillmark& q = kit.q;
    auto* group = new FoldingGroup(q.GroupBox4Folded, kit.binder, kit.panel);
    PanelKit in(q, kit.binder, group->body());
    QBoxLayout* column = bodyColumn(group->body());
    QBoxLayout* top = panelRow();
    top->addWidget(picker(in.hsv(q.HSVBox)), 1);
    auto* bars = new QVBoxLayout;
    bars->setSpacing(0);
    addSliderRow(bars, in.label(q.ColorsLbl), in.slider(q.ColorsBar));
    addSliderRow(bars, in.label(q.ColorDistanceLbl), in.slider(q.ColorDistanceBar));
    addSliderRow(bars, in.label(q.RandomLbl), in.slider(q.RandomBar));
    top->addLayout(bars, 1);
    column->addLayout(top);
    QBoxLayout* strips = panelRow();
    strips->addWidget(in.image(q.PaletteImg, ImageFit::Stretch), 1);
    // The background of the variation and the scheme: the program's own dialog step.
    strips->addWidget(small(in.swatch(q.BackShape, [&q] { BackShapeMouseUp(q); })));
    strips->addWidget(small(in.swatch(q.Panel12)));
    column->addLayout(strips);
    QBoxLayout* use = panelRow();
    use->addWidget(in.check(q.ColorBox));
    use->addWidget(in.check(q.CBNoCols));
    column->addLayout(use);
    column->addWidget(in.check(q.CBRandColor));
    return group;
}

FoldingGroup* schemeGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    auto* group = new FoldingGroup(q.GroupBox7Folded, kit.binder, kit.panel);
    PanelKit in(q, kit.binder, group->body());
    QBoxLayout* column = bodyColumn(group->body());
    QBoxLayout* top = panelRow();
    top->addWidget(picker(in.hsv(q.SchemeHSVBox)), 1);
    auto* side = new QVBoxLayout;
    side->setSpacing(2);
    side->addWidget(in.combo(q.ColorSchemeBox));
    addSliderRow(side, in.label(q.ColorShiftLbl), in.slider(q.ColorShiftBar));
    side->addWidget(in.image(q.SchemeImg32, ImageFit::Stretch));
    side->addWidget(in.swatch(q.SchemePanel));
    // Takes up the spare height below the swatch, so that the controls beside the picker stay
    // together at the top.
    side->addStretch();
    top->addLayout(side, 1);
    column->addLayout(top);
    column->addWidget(in.check(q.SchemeBox));
    return group;
}

QGroupBox* paletteGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    // The same number and English text title the palette group of the educational colour panel,
    // and 86 is shared for the background colour. A change here has to be made there too if the
    // two are to match.
    QGroupBox* box = kit.group(83, QStringLiteral("Color palettes"));
    PanelKit in(q, kit.binder, box);
    QBoxLayout* column = bodyColumn(box);
    column->addWidget(in.combo(q.GifColorBox));
    column->addWidget(in.image(q.PaletteImg32, ImageFit::Stretch));
    QBoxLayout* back = panelRow();
    back->addWidget(in.caption(86, QStringLiteral("Background color")));
    // The slider alone has a stretch, so it takes the width that the caption and the fixed swatch
    // leave.
    back->addWidget(in.slider(q.BackColorBar), 1);
    back->addWidget(small(in.swatch(q.BackPanel)));
    column->addLayout(back);
    QBoxLayout* custom = panelRow();
    custom->addWidget(in.check(q.CustomBox2));
    custom->addWidget(in.label(q.Label14), 1);
    custom->addWidget(in.button(q.CustomSaveBtn));
    column->addLayout(custom);
    column->addWidget(in.slider(q.CustomBar));
    column->addWidget(in.image(q.CustomImg24, ImageFit::Stretch));
    return box;
}

QGroupBox* effectGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    // This group has no title, so it gets an empty string and no language number.
    QGroupBox* box = kit.group(QString());
    PanelKit in(q, kit.binder, box);
    QBoxLayout* column = bodyColumn(box);
    QBoxLayout* checks = panelRow();
    checks->addWidget(in.check(q.CBColorFX));
    checks->addWidget(in.check(q.CBLumOnly));
    column->addLayout(checks);
    QBoxLayout* strip = panelRow();
    strip->addWidget(small(in.swatch(q.BaseColor)));
    strip->addWidget(in.image(q.FillColor, ImageFit::Stretch), 1);
    strip->addWidget(small(in.swatch(q.Panel11)));
    column->addLayout(strip);
    return box;
}

} // namespace

QWidget* buildColourPanel(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    // The page is taller than its window while both groups are open: it scrolls.
    auto* panel = new QScrollArea(parent);
    panel->setObjectName(QStringLiteral("DockColor"));
    panel->setWidgetResizable(true);
    panel->setFrameShape(QFrame::NoFrame);
    // With the bar off and the page resized to the view, the page is meant to scroll up and down
    // only. A row whose minimum width is greater than the panel's would be cut off at the side.
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(panel);
    PanelKit kit(q, binder, page);
    QBoxLayout* column = panelColumn(page);
    column->addWidget(variationGroup(kit));
    column->addWidget(schemeGroup(kit));
    column->addWidget(paletteGroup(kit));
    column->addWidget(effectGroup(kit));
    // Keeps the groups at the top when folding leaves the page shorter than the view.
    column->addStretch();
    // Called last because Qt wants the page to have its layout before it is handed over; a layout
    // added later would leave the page unseen. The scroll area owns the page from here on.
    panel->setWidget(page);
    return panel;
}

} // namespace qm
