#pragma once

#include <QWidget>

class QToolButton;

namespace qm {

class CheckBox;
class ControlBinder;

// A group that rolls up to its title line. The roll-up state is a CheckBox model
// (checked = rolled up), so a project or a handler can fold the group as a click
// on the title does; the title shows the model's caption.
class FoldingGroup : public QWidget {
    Q_OBJECT
public:
    FoldingGroup(CheckBox& folded, ControlBinder& binder, QWidget* parent);
    // The widget that holds the group's controls; hidden while rolled up.
    QWidget* body() const { return m_body; }
    QToolButton* titleButton() const { return m_title; }

private:
    CheckBox& m_folded;
    QToolButton* m_title;
    QWidget* m_body;
};

} // namespace qm
