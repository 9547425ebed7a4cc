/*
 * Builds the preferences panel: one titled group that fills the panel and holds four check boxes
 * bound to the state.
 */
#include "app/panels/panel_builders.h"

#include "app/panels/panel_kit.h"
#include "core/state/quillmark.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace qm {

QWidget* buildPreferencesPanel(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("PrefPanel"));
    PanelKit kit(q, binder, panel);
    QBoxLayout* column = panelColumn(panel);
    QGroupBox* box = kit.group(162, QStringLiteral("Preferences"));
    PanelKit in(q, binder, box);
    QBoxLayout* checks = panelColumn(box);
    checks->setSpacing(8);
    checks->addWidget(in.check(q.CBUpdate));
    checks->addWidget(in.check(q.CBConfirmUndo));
    checks->addWidget(in.check(q.CBSysfonts));
    checks->addWidget(in.check(q.CBEducat));
    // The box takes the full height of the panel; this stretch absorbs the surplus, so the check
    // boxes stay together at the top.
    checks->addStretch();
    column->addWidget(box, 1);
    return panel;
}

} // namespace qm
