/*
 * Builds the panel for supersize text files: a file name with its open button, a start button with
 * an option, a progress bar and a list. The other controls are bound to models in Quillmark
 * through PanelKit or ListBoxView; the bar alone is wired by hand, with a listener that copies
 * range and position from its model.
 */
#include "app/panels/panel_builders.h"

#include "app/binding/control_binder.h"
#include "app/panels/panel_kit.h"
#include "app/panels/widgets/list_box_view.h"
#include "core/state/quillmark.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace qm {

QWidget* buildSupersizePanel(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("DockSuper"));
    PanelKit kit(q, binder, panel);
    QBoxLayout* column = panelColumn(panel);
    QLabel* title = kit.caption(245, QStringLiteral("Supersize text files"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);

    QBoxLayout* file = panelRow();
    QLineEdit* name = kit.edit(q.SuperEdit);
    name->setReadOnly(true); // filled by the open dialog
    file->addWidget(name, 1);
    file->addWidget(kit.button(q.OpenSuperBtn));
    column->addLayout(file);

    QBoxLayout* run = panelRow();
    run->addWidget(kit.check(q.OpenFreqFile));
    run->addStretch();
    run->addWidget(kit.button(q.SuperStartBtn));
    column->addLayout(run);

    // The gauge is a slider model: its range and position drive a progress bar.
    auto* gauge = new QProgressBar(panel);
    gauge->setObjectName(q.ProgGauge.name());
    gauge->setTextVisible(false);
    gauge->setMaximumHeight(12);
    binder.onChange(q.ProgGauge, gauge, [gauge, &q] {
        // A maximum below the minimum is raised to it: 5 and 3 give the range 5 to 5. The range
        // goes first, as QProgressBar ignores a value outside its current range.
        gauge->setRange(q.ProgGauge.min(), std::max(q.ProgGauge.min(), q.ProgGauge.max()));
        gauge->setValue(q.ProgGauge.position());
    });
    column->addWidget(gauge);
    column->addWidget(new ListBoxView(q.SuperListBox, binder, panel), 1);
    return panel;
}

} // namespace qm
