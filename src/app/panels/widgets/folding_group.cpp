/*
 * Stacks a title button over a framed body and shows or hides the body by a CheckBox model. A
 * click only flips the model; caption, arrow, enabled state and body visibility are then all set
 * in the one change callback. Folding from elsewhere takes the same path, and no second copy of
 * the state is kept here.
 */
#include "app/panels/widgets/folding_group.h"

#include "app/binding/control_binder.h"

#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm {

FoldingGroup::FoldingGroup(CheckBox& folded, ControlBinder& binder, QWidget* parent)
    : QWidget(parent), m_folded(folded), m_title(new QToolButton(this)), m_body(new QFrame(this))
{
    setObjectName(folded.name());
    m_title->setObjectName(folded.name() + QStringLiteral("Title"));
    m_title->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_title->setAutoRaise(true);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // m_body is held as a plain QWidget but is created as a QFrame in the initialiser above, which
    // makes this cast valid.
    auto* frame = static_cast<QFrame*>(m_body);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(m_body);
    binder.onChange(folded, this, [this] {
        const bool rolledUp = m_folded.checked();
        m_title->setText(widgetCaption(m_folded.caption()).trimmed());
        m_title->setArrowType(rolledUp ? Qt::RightArrow : Qt::DownArrow);
        // Only the title follows the model's enabled state; the body is just shown or hidden.
        m_title->setEnabled(m_folded.enabled());
        m_body->setVisible(!rolledUp);
    });
    connect(m_title, &QToolButton::clicked, this, [this] { m_folded.setChecked(!m_folded.checked()); });
}

} // namespace qm
