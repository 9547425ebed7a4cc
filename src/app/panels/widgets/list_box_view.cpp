/*
 * Keeps a list widget and a ListBox model in step in both directions. refresh copies lines and
 * selection from the model, and currentRowChanged carries a new selection back; m_refreshing
 * separates the two.
 */
#include "app/panels/widgets/list_box_view.h"

#include "app/binding/control_binder.h"
#include "core/state/controls.h"

namespace qm {

ListBoxView::ListBoxView(ListBox& model, ControlBinder& binder, QWidget* parent) : QListWidget(parent), m_model(model)
{
    setObjectName(model.name());
    binder.bindLook(this, model);
    binder.onChange(model, this, [this] { refresh(); });
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_refreshing && row != m_model.itemIndex())
            m_model.setItemIndex(row);
    });
}

void ListBoxView::setLinesInOwnFont(bool on)
{
    m_ownFont = on;
    // refresh compares only texts, so the emptied list is what makes it rebuild the entries with
    // the new font choice.
    clear();
    refresh();
}

void ListBoxView::refresh()
{
    // clear() and setCurrentRow() both emit currentRowChanged; without this flag the rebuild would
    // overwrite the model's item index.
    m_refreshing = true;
    QStringList shown;
    for (int i = 0; i < count(); ++i)
        shown.append(item(i)->text());
    // When only the selection changed, the entries stay and the list does not jump to its end.
    if (shown != m_model.items()) {
        clear();
        for (const QString& line : m_model.items()) {
            auto* entry = new QListWidgetItem(line, this);
            if (m_ownFont) {
                QFont f = font();
                f.setFamily(line);
                entry->setFont(f);
            }
        }
        scrollToBottom(); // logs grow at the end
    }
    setCurrentRow(m_model.itemIndex());
    m_refreshing = false;
}

} // namespace qm
