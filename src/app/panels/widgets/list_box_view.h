#pragma once

#include <QListWidget>

namespace qm {

class ControlBinder;
class ListBox;

// A list widget over a ListBox model: shows its lines and selection and follows
// their changes; a person's selection becomes the model's item index.
class ListBoxView : public QListWidget {
    Q_OBJECT
public:
    ListBoxView(ListBox& model, ControlBinder& binder, QWidget* parent);
    // Font lists: every line is drawn in the typeface it names.
    void setLinesInOwnFont(bool on);

private:
    ListBox& m_model;
    void refresh();
    bool m_refreshing = false;
    bool m_ownFont = false;
};

} // namespace qm
