/*
 * Joins the picture view to the core's zoom bar, word inspection and selection fill. The position
 * of the core's ZoomBar is the one zoom value: the buttons and the fit write it, and viewerZoom()
 * then copies it to the view and the label. Mouse moves from the view lead to the inspection box
 * while that is active, and a drawn selection goes straight to the fill.
 */
#include "app/viewer/viewer_page.h"

#include "app/binding/control_binder.h"
#include "app/viewer/edit_strip.h"
#include "app/viewer/viewer_actions.h"
#include "app/viewer/viewer_widget.h"
#include "app/viewer/zoom_math.h"
#include "core/engine/word_inspection.h"
#include "core/state/quillmark.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace qm {

// The box is a child of the viewer's viewport, so m_viewer must be initialised first, and the box
// is placed in viewport coordinates.
ViewerPage::ViewerPage(Quillmark& q, ControlBinder& binder, QWidget* parent)
    : QWidget(parent), m_q(q), m_viewer(new ViewerWidget(this)), m_factBox(new QLabel(m_viewer->viewport()))
{
    setObjectName(QStringLiteral("TabViewer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_viewer, 1);
    layout->addWidget(buildZoomPanel(binder));

    m_factBox->setObjectName(QStringLiteral("FactBox"));
    m_factBox->setFrameShape(QFrame::Box);
    m_factBox->setAutoFillBackground(true);
    m_factBox->setBackgroundRole(QPalette::ToolTipBase);
    m_factBox->setForegroundRole(QPalette::ToolTipText);
    m_factBox->setMargin(4);
    m_factBox->hide();

    // The sender Bar leaves the position alone, so this handler applies what the bar already holds
    // and does not write to it again.
    q.ZoomBar.onChange = [this](Control*) { viewerZoom(ZoomSender::Bar); };
    connect(m_viewer, &ViewerWidget::mouseMoved, this, &ViewerPage::mouseMoved);
    connect(m_viewer, &ViewerWidget::selectionDrawn, this, [this](QRect area) { FillSelection(m_q, area); });
}

QWidget* ViewerPage::buildZoomPanel(ControlBinder& binder)
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ZoomPanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        const char* caption;
        ZoomSender sender;
    } buttons[] = {{"ZoomBtn0", "Fit", ZoomSender::Fit},
                   {"ZoomBtn1", "1x", ZoomSender::OneX},
                   {"ZoomBtn2", "2x", ZoomSender::TwoX}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), panel);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setCursor(Qt::PointingHandCursor);
        // Without focus on click, the zoom controls do not take the keyboard away from the control
        // that has it.
        button->setFocusPolicy(Qt::NoFocus);
        // Copied out because the handler outlives the local table that `b` refers to.
        const ZoomSender sender = b.sender;
        connect(button, &QPushButton::clicked, this, [this, sender] { viewerZoom(sender); });
        row->addWidget(button);
    }
    auto* bar = new QSlider(Qt::Horizontal, panel);
    bar->setObjectName(QStringLiteral("ZoomBar"));
    bar->setFocusPolicy(Qt::NoFocus);
    binder.bind(bar, m_q.ZoomBar);
    row->addWidget(bar, 1);
    auto* label = new QLabel(panel);
    label->setObjectName(QStringLiteral("ZoomLbl"));
    // Keeps the bar's length steady while the percentage changes between two and three digits.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("200%")) + 8);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    binder.bind(label, m_q.ZoomLbl);
    row->addWidget(label);
    // Redraw and the edit panel: the colour strip recolours the picked word.
    auto* editPanel = new QWidget(panel);
    editPanel->setObjectName(QStringLiteral("EditPanel"));
    auto* editRow = new QHBoxLayout(editPanel);
    editRow->setContentsMargins(0, 0, 0, 0);
    auto* editLabel = new QLabel(editPanel);
    editLabel->setObjectName(QStringLiteral("EditLbl"));
    binder.bind(editLabel, m_q.EditLbl);
    editRow->addWidget(editLabel);
    editRow->addWidget(new EditStrip(m_q, binder, editPanel));
    binder.bindLook(editPanel, m_q.EditPanel);
    row->addWidget(editPanel);
    // The list holds pointers so that bind() gets the core's own buttons; the widgets take their
    // object names from them.
    for (Button* model : {&m_q.RedrawBtn, &m_q.EditBtn}) {
        auto* button = new QPushButton(panel);
        button->setObjectName(model->name());
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        binder.bind(button, *model);
        row->addWidget(button);
    }
    return panel;
}

void ViewerPage::showPicture(const QImage& picture)
{
    // Compared before setPicture(), which replaces the old picture. A new picture of the same size
    // keeps the user's zoom. After a null picture the remembered size is empty, so the next real
    // picture is fitted again.
    const bool newSize = picture.size() != m_viewer->picture().size();
    m_viewer->setPicture(picture);
    if (newSize && !picture.isNull())
        setZoom();
}

void ViewerPage::setZoom()
{
    m_fitZoom = FitZoomRatio(m_viewer->picture().size(), m_viewer->clientSize());
    // A ratio of zero or less cannot be used as a zoom, so it falls back to 1.0, the picture's own
    // size.
    if (m_fitZoom <= 0.0)
        m_fitZoom = 1.0;
    m_q.ZoomBar.setPosition(ZoomBarPosition(m_fitZoom, m_q.ZoomBar.min(), m_q.ZoomBar.max()));
    // The position is already set, so Bar is enough here: it only carries the value on to the view
    // and the label.
    viewerZoom(ZoomSender::Bar);
}

void ViewerPage::viewerZoom(ZoomSender sender)
{
    switch (sender) {
    case ZoomSender::Fit:
        // Uses the ratio from the last setZoom(); it is not computed again here, so a viewer
        // resized since then still gets the old fit.
        m_q.ZoomBar.setPosition(ZoomBarPosition(m_fitZoom, m_q.ZoomBar.min(), m_q.ZoomBar.max()));
        break;
    case ZoomSender::OneX:
        m_q.ZoomBar.setPosition(100);
        break;
    case ZoomSender::TwoX:
        m_q.ZoomBar.setPosition(200);
        break;
    case ZoomSender::Bar:
        break;
    }
    // View and label both read the position back from the bar, so they agree on whatever value it
    // holds. Example: TwoX sets 200, the view is scaled by 2.0 and the label reads "200%".
    m_viewer->setZoomPercent(m_q.ZoomBar.position());
    m_q.ZoomLbl.setText(QString::number(m_q.ZoomBar.position()) + u'%');
}

void ViewerPage::setFactBoxActive(bool on)
{
    // Switching on does not show the box yet; it appears with the next mouse move that finds a
    // word. Switching off hides it at once.
    m_factBoxActive = on;
    // The core keeps the picked word only while the box is shown (Alt held).
    m_q.FactBox.setVisible(on);
    if (!on)
        m_factBox->hide();
}

bool ViewerPage::factBoxVisible() const
{
    return m_factBox->isVisible();
}

void ViewerPage::mouseMoved(QPoint picturePoint, QPoint viewportPoint)
{
    if (!m_q.PictureReady || !m_factBoxActive)
        return;
    const QString text = InspectWordText(m_q, picturePoint);
    if (text.isEmpty()) {
        m_factBox->hide();
        return;
    }
    m_factBox->setText(text);
    // The box must take the size of its new text before it is placed, since the placement below
    // works with that size.
    m_factBox->adjustSize();
    // Beside the pointer: above it in the lowest third, left of it in the
    // rightmost third, so it never runs out of the viewer.
    const QPoint corner =
        PlaceInspectionBox(viewportPoint.x(), viewportPoint.y(), m_factBox->size(), m_viewer->viewport()->size());
    m_factBox->move(corner);
    m_factBox->show();
    m_factBox->raise();
}

} // namespace qm
