/*
 * Builds the panel for the mask, the canvas size and the word angles, in three stacked groups of
 * which the mask group takes the spare height. The controls act through the models they are bound
 * to; the thumbnail also has an event filter that handles a double-click and climbs the widget
 * tree to find the tab to show. The group builders use the panel's kit directly, so widgets start
 * as children of the panel and move to the box when they join its layout.
 */
#include "app/panels/panel_builders.h"

#include "app/panels/panel_kit.h"
#include "app/panels/widgets/image_label.h"
#include "core/mask/mask_editor.h"
#include "core/state/quillmark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QTabWidget>

namespace qm {

namespace {

// A double-click on the thumbnail brings the selected mask into the editor and
// shows the "Mask" tab of the main window, where it can be retouched.
class RetouchOnDoubleClick : public QObject {
public:
    RetouchOnDoubleClick(Quillmark& q, QWidget* thumbnail) : QObject(thumbnail), m_q(q)
    {
        // The thumbnail is both the parent and the watched object, so the filter lives exactly as
        // long as it is needed and maskGroup need not keep the pointer.
        thumbnail->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(watched, event);
        // This runs before the search for the tab, so it happens even when no tab widget is found.
        MaskImg32DblClick(m_q);
        // The tool window belongs to the main window, whose page control holds the tab.
        for (QWidget* w = static_cast<QWidget*>(watched); w; w = w->parentWidget())
            if (auto* pages = w->findChild<QTabWidget*>(QStringLiteral("PageControl2"))) {
                // findChild searches the whole subtree, so the climb can stop at the nearest
                // ancestor with the tab widget beneath it; the break ends it even if that widget
                // has no such page.
                if (QWidget* tab = pages->findChild<QWidget*>(QStringLiteral("TabMask")))
                    pages->setCurrentWidget(tab);
                break;
            }
        // True ends the event here: the thumbnail does not get the double-click itself.
        return true;
    }

private:
    Quillmark& m_q;
};

// The mask list with its thumbnail; "No mask" lies over the empty thumbnail.
QGroupBox* maskGroup(PanelKit& kit)
{
    QGroupBox* box = kit.group(58, QStringLiteral("Mask"));
    QBoxLayout* column = panelColumn(box);
    column->addWidget(kit.combo(kit.q.MaskBox));
    auto* thumb = new QGridLayout;
    ImageLabel* picture = kit.image(kit.q.MaskImg32, ImageFit::KeepProportions);
    picture->setFrameShape(QFrame::StyledPanel);
    picture->setMinimumHeight(80);
    new RetouchOnDoubleClick(kit.q, picture);
    thumb->addWidget(picture, 0, 0);
    QLabel* none = kit.label(kit.q.NoMaskLbl);
    none->setAlignment(Qt::AlignCenter);
    // Same cell as the picture and added after it, so the label is stacked on top.
    thumb->addWidget(none, 0, 0);
    column->addLayout(thumb, 1);
    return box;
}

QGroupBox* canvasGroup(PanelKit& kit)
{
    QGroupBox* box = kit.group(10, QStringLiteral("Canvas size"));
    QBoxLayout* column = panelColumn(box);
    addSliderRow(column, kit.label(kit.q.CanvasSizeLbl), kit.slider(kit.q.CanvasSizeBar));
    QLabel* size = kit.label(kit.q.SizeLbl);
    // Wrapping lets a long size text grow downwards instead of widening the panel.
    size->setWordWrap(true);
    column->addWidget(size);
    QBoxLayout* row = panelRow();
    row->addWidget(kit.check(kit.q.CBRotate));
    row->addStretch();
    row->addWidget(kit.combo(kit.q.CBMetric));
    column->addLayout(row);
    return box;
}

QGroupBox* angleGroup(PanelKit& kit)
{
    QGroupBox* box = kit.group(QString());
    QBoxLayout* column = panelColumn(box);
    QBoxLayout* angle = panelRow();
    addSliderRow(angle, kit.label(kit.q.WordAngleLbl), kit.slider(kit.q.WordAngleBar));
    addSliderRow(angle, kit.label(kit.q.ProbabilityLbl), kit.slider(kit.q.ProbabilityBar));
    column->addLayout(angle);
    column->addWidget(kit.check(kit.q.RandomAngleBox));
    column->addWidget(kit.check(kit.q.CBRandAngle));
    return box;
}

} // namespace

QWidget* buildShapePanel(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("DockShape"));
    PanelKit kit(q, binder, panel);
    QBoxLayout* column = panelColumn(panel);
    column->addWidget(maskGroup(kit), 1);
    column->addWidget(canvasGroup(kit));
    column->addWidget(angleGroup(kit));
    return panel;
}

} // namespace qm
