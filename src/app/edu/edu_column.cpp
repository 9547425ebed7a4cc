#include "app/edu/edu_column.h"

#include "app/edu/thumbnail_strip.h"
#include "app/panels/panel_kit.h"
#include "core/state/quillmark.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

namespace {

// The selection frame of the mask thumbnails.
const QColor kMaroon(128, 0, 0);

QPushButton* panelButton(PanelKit& kit, Button& model)
{
    QPushButton* button = kit.button(model);
    button->setMinimumHeight(44);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

QWidget* createEduColumn(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("EduTab"));
    PanelKit kit(q, binder, column);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new ThumbnailBrowser(q.MultiMask, q.EduShapeScrollBar, binder, column, kMaroon));
    // " No shape" and "Save my shape" one under the other: in some languages
    // the two do not fit side by side.
    layout->addWidget(kit.check(q.EduNoShapeBox));
    layout->addWidget(kit.button(q.EduSaveMaskBtn));
    layout->addSpacing(6);
    for (Button* model : {&q.ShapeEduBtn, &q.ColorEduBtn, &q.TextEduBtn})
        layout->addWidget(panelButton(kit, *model));
    layout->addStretch(1);
    return column;
}

} // namespace qm
