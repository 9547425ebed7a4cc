/*
 * Builds the panel for font sizing and font choice: a sizing group, a font group that takes the
 * spare height, and one check box below them. buildExtraPanel makes the outer widget and a
 * PanelKit and hands that kit to the two group builders. They create a titled box, then a second
 * kit owned by the box, and fill nested layouts with widgets tied to the control models in
 * Quillmark. The panel code keeps no values of its own.
 */
#include "app/panels/panel_builders.h"

#include "app/binding/control_binder.h"
#include "app/panels/panel_kit.h"
#include "app/panels/widgets/list_box_view.h"
#include "core/state/quillmark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace qm {

namespace {

QGroupBox* sizingGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    QGroupBox* box = kit.group(14, QStringLiteral("Font size"));
    // The outer kit only makes the box; this one makes the box's children, so the box owns them
    // from the start and deletes them with it.
    PanelKit in(q, kit.binder, box);
    QBoxLayout* column = panelColumn(box);
    QBoxLayout* bars = panelRow();
    addSliderRow(bars, in.label(q.FontSizeLbl), in.slider(q.FontSizeBar));
    addSliderRow(bars, in.label(q.SizeRangeLbl), in.slider(q.SizeRangeBar));
    column->addLayout(bars);
    addSliderRow(column, in.label(q.DensityLbl), in.slider(q.DensityBar));
    QBoxLayout* base = panelRow();
    base->addWidget(in.combo(q.FontSizeBox), 1);
    // The two "A" buttons step the size list; the bigger letter steps up.
    auto* up = new QToolButton(box);
    auto* down = new QToolButton(box);
    up->setObjectName(q.IncBtn.name());
    down->setObjectName(q.DecBtn.name());
    // PanelKit has no maker for tool buttons, so naming and binding are done by hand here, as its
    // methods do for other widgets.
    kit.binder.bind(up, q.IncBtn);
    kit.binder.bind(down, q.DecBtn);
    QFont big = up->font();
    // The factors scale the button's own font, so the two letters keep their ratio in another
    // application font: from 10 points they become 13 and 8.5.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    up->setFont(big);
    QFont small = down->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    down->setFont(small);
    for (QToolButton* b : {up, down})
        b->setFixedSize(28, 26);
    base->addWidget(up);
    base->addWidget(down);
    // Stretch 2 against 1 for the size list, so this list gets the larger share of the width that
    // the fixed buttons leave.
    base->addWidget(in.combo(q.SizeEngineBox), 2);
    column->addLayout(base);
    auto* form = new QFormLayout;
    form->setVerticalSpacing(2);
    form->addRow(in.combo(q.QualityBox), in.combo(q.OptimBox));
    column->addLayout(form);
    return box;
}

QGroupBox* fontGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    QGroupBox* box = kit.group(232, QStringLiteral("Font"));
    PanelKit in(q, kit.binder, box);
    QBoxLayout* column = panelColumn(box);
    column->addWidget(in.combo(q.FontsBox));
    QBoxLayout* style = panelRow();
    style->addWidget(in.check(q.BoldBtn));
    style->addWidget(in.check(q.ItalicBtn));
    style->addWidget(in.check(q.AliasBtn));
    column->addLayout(style);
    column->addWidget(in.check(q.RandomFontBox));
    QBoxLayout* add = panelRow();
    add->addWidget(in.combo(q.FontsSelBox), 1);
    add->addWidget(in.button(q.AddFontBtn));
    column->addLayout(add);
    auto* selected = new ListBoxView(q.SelFontsList, kit.binder, box);
    selected->setLinesInOwnFont(true);
    column->addWidget(selected, 1);
    QBoxLayout* del = panelRow();
    del->addWidget(in.button(q.DelFontBtn));
    del->addWidget(in.button(q.AddAllFontsBtn));
    del->addWidget(in.button(q.DelAllFontsBtn));
    column->addLayout(del);
    column->addWidget(in.button(q.FontBtn));
    return box;
}

} // namespace

QWidget* buildExtraPanel(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("DockXtra"));
    PanelKit kit(q, binder, panel);
    QBoxLayout* column = panelColumn(panel);
    column->addWidget(sizingGroup(kit));
    column->addWidget(fontGroup(kit), 1);
    column->addWidget(kit.check(q.CBAnimate));
    return panel;
}

} // namespace qm
