/*
 * Builds the video tool panel: a shuffle check box above three untitled group boxes for timing,
 * frame format and motion. buildVideoPanel makes the panel widget and a PanelKit on it, then
 * passes that kit to timingGroup, frameGroup and motionGroup. Each of them takes a box from it and
 * fills the box through a second kit made on the box itself. All kits refer to the same Quillmark,
 * whose models the controls show, so the code here keeps no state of its own and only decides
 * parents, order and stretch.
 */
#include "app/panels/panel_builders.h"

#include "app/panels/panel_kit.h"
#include "core/state/quillmark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace qm {

namespace {

QGroupBox* timingGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    QGroupBox* box = kit.group(QString());
    // The outer kit supplies only the box; this one makes the controls inside it. Qt keeps radio
    // buttons exclusive per parent widget, so the three rates form a set of their own, apart from
    // the four paths in motionGroup.
    PanelKit in(q, kit.binder, box);
    QBoxLayout* column = panelColumn(box);
    QBoxLayout* rates = panelRow();
    rates->addWidget(in.radio(q.CB24));
    rates->addWidget(in.radio(q.CB25));
    rates->addWidget(in.radio(q.CB30));
    rates->addStretch();
    column->addLayout(rates);
    addSliderRow(column, in.label(q.VidBarLbl), in.slider(q.VidBar));
    addSliderRow(column, in.label(q.VidExplLbl), in.slider(q.VidExplBar));
    QBoxLayout* leads = panelRow();
    leads->addWidget(in.check(q.CBLeadIn));
    leads->addWidget(in.spin(q.InLen));
    // The stretch sits between the two pairs, so each spin box stays beside its check box and the
    // lead-out pair moves to the right edge.
    leads->addStretch();
    leads->addWidget(in.check(q.CBLeadOut));
    leads->addWidget(in.spin(q.OutLen));
    column->addLayout(leads);
    return box;
}

QGroupBox* frameGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    QGroupBox* box = kit.group(QString());
    PanelKit in(q, kit.binder, box);
    QBoxLayout* column = panelColumn(box);
    QBoxLayout* size = panelRow();
    size->addWidget(in.caption(120, QStringLiteral("Size")));
    size->addWidget(in.combo(q.VideoTypeBox));
    // Stretch 1 against the default 0 gives this box the spare width of the row.
    size->addWidget(in.combo(q.VideoSizesBox), 1);
    column->addLayout(size);
    QBoxLayout* codec = panelRow();
    // A plain label with fixed text, made without the kit, so its parent and object name are set
    // by hand.
    auto* codecLabel = new QLabel(QStringLiteral("Compression codec"), box);
    codecLabel->setObjectName(QStringLiteral("CodecLbl"));
    codec->addWidget(codecLabel);
    codec->addWidget(in.combo(q.CodecBox), 1);
    column->addLayout(codec);
    column->addWidget(in.check(q.CBTest));
    return box;
}

QGroupBox* motionGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    QGroupBox* box = kit.group(QString());
    PanelKit in(q, kit.binder, box);
    QBoxLayout* column = panelColumn(box);
    QBoxLayout* rotation = panelRow();
    rotation->addWidget(in.check(q.CBVidRot));
    rotation->addWidget(in.slider(q.RotVarBar), 1);
    column->addLayout(rotation);
    QBoxLayout* pulse = panelRow();
    pulse->addWidget(in.check(q.CBVidSize));
    pulse->addWidget(in.slider(q.SizeVarBar), 1);
    column->addLayout(pulse);
    QBoxLayout* cycles = panelRow();
    auto* cyclesLabel = new QLabel(QStringLiteral("Cycles"), box);
    cyclesLabel->setObjectName(QStringLiteral("CyclesLbl"));
    cycles->addWidget(cyclesLabel);
    cycles->addWidget(in.spin(q.CycleEdit));
    cycles->addStretch();
    cycles->addWidget(in.check(q.CBSyncSize));
    column->addLayout(cycles);
    QBoxLayout* more = panelRow();
    more->addWidget(in.check(q.CBVidCol));
    more->addWidget(in.check(q.CBImplode));
    column->addLayout(more);
    auto* paths = new QGridLayout;
    paths->addWidget(in.radio(q.RBPath1), 0, 0);
    paths->addWidget(in.radio(q.RBPath2), 0, 1);
    paths->addWidget(in.radio(q.RBPath3), 1, 0);
    paths->addWidget(in.radio(q.RBPath4), 1, 1);
    column->addLayout(paths);
    return box;
}

} // namespace

QWidget* buildVideoPanel(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("DockVid"));
    PanelKit kit(q, binder, panel);
    QBoxLayout* column = panelColumn(panel);
    column->addWidget(kit.check(q.CBShuffle));
    column->addWidget(timingGroup(kit));
    column->addWidget(frameGroup(kit));
    column->addWidget(motionGroup(kit));
    // Takes the spare height, so the groups stay together at the top of a tall window.
    column->addStretch();
    return panel;
}

} // namespace qm
