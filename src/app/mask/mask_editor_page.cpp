/*
 * Lays out the mask tab: the canvas takes all spare height and one row of tools stands below it.
 * The tools are bound to controls of the program state and do not call the canvas; the canvas
 * follows those controls through the same binder. The one direct link is the canvas's zoomChanged
 * signal, which writes the zoom label.
 */
#include "app/mask/mask_editor_page.h"

#include "app/mask/mask_canvas.h"
#include "app/panels/panel_kit.h"
#include "core/mask/mask_library.h"
#include "core/state/quillmark.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace qm {

namespace {

// A thin upright line between groups of tools.
QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// The canvas is made before the body runs because the layout and the signal need it. buildTools
// has to run before the connection is made: the lambda writes m_zoomLabel, which is null until
// then.
MaskEditorPage::MaskEditorPage(Quillmark& q, ControlBinder& binder, QWidget* parent)
    : QWidget(parent), m_q(q), m_canvas(new MaskCanvas(q, binder, this))
{
    setObjectName(QStringLiteral("TabMask"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_canvas, 1);
    layout->addWidget(buildTools(binder));
    connect(m_canvas, &MaskCanvas::zoomChanged, this,
            [this](int percent) { m_zoomLabel->setText(QStringLiteral("%1%").arg(percent)); });
}

// Builds the row from left to right. The loop that takes the focus away has to stay last, since
// findChildren sees only the widgets that exist by then, at any depth below the tool panel.
QWidget* MaskEditorPage::buildTools(ControlBinder& binder)
{
    auto* tools = new QWidget(this);
    tools->setObjectName(QStringLiteral("MaskToolPanel"));
    PanelKit kit(m_q, binder, tools);
    auto* row = new QHBoxLayout(tools);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(10);

    // Draw and Erase, then the band the pen paints.
    auto* pen = new QWidget(tools);
    pen->setObjectName(QStringLiteral("MaskPenPanel"));
    auto* penRow = new QHBoxLayout(pen);
    penRow->setContentsMargins(0, 0, 0, 0);
    penRow->addWidget(kit.radio(m_q.CBPen));
    penRow->addWidget(kit.radio(m_q.CBErase));
    row->addWidget(pen);
    row->addWidget(separator(tools));
    auto* duo = new QWidget(tools);
    duo->setObjectName(QStringLiteral("MaskDuoPanel"));
    auto* duoRow = new QHBoxLayout(duo);
    duoRow->setContentsMargins(0, 0, 0, 0);
    duoRow->addWidget(kit.radio(m_q.RBMask1));
    duoRow->addWidget(kit.radio(m_q.RBMask2));
    row->addWidget(duo);
    row->addWidget(separator(tools));

    // The pen thickness; a click on its label refreshes the shape labels.
    m_penLabel = kit.label(m_q.PenThickLbl);
    // A QLabel has no clicked signal, so the page watches the label's events in eventFilter.
    m_penLabel->installEventFilter(this);
    QSlider* thickness = kit.slider(m_q.PenThickBar);
    thickness->setMinimumWidth(120);
    addSliderRow(row, m_penLabel, thickness);
    row->addWidget(separator(tools));

    QPushButton* reset = kit.button(m_q.ResetMaskBtn);
    reset->setCursor(Qt::PointingHandCursor);
    row->addWidget(reset);
    row->addStretch(1);

    m_zoomLabel = new QLabel(tools);
    m_zoomLabel->setObjectName(QStringLiteral("MaskZoomLbl"));
    m_zoomLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the widest zoom that can be chosen, plus 8 pixels, so that the tools beside it do
    // not shift as the digits change.
    m_zoomLabel->setMinimumWidth(m_zoomLabel->fontMetrics().horizontalAdvance(QStringLiteral("800%")) + 8);
    row->addWidget(m_zoomLabel);
    // No control keeps the keyboard focus from the window's keys.
    for (QWidget* w : tools->findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);
    return tools;
}

bool MaskEditorPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_penLabel && event->type() == QEvent::MouseButtonRelease)
        SizeShapeChange(m_q, &m_q.PenThickLbl);
    // The release is acted on but not swallowed: the base class returns false and the label still
    // receives it.
    return QWidget::eventFilter(watched, event);
}

} // namespace qm
