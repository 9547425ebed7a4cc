/*
 * Reads one section of a language file into a map and gives its texts to widgets by object name.
 * load comes first; then applyTree walks a window and its descendants and calls apply on each. A
 * widget without an entry keeps the text it has.
 */
#include "app/window/widget_captions.h"

#include "core/lang/language_file.h"
#include "platform/ini_file.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

namespace qm {

void WidgetCaptions::load(const QString& languageFile)
{
    // Without this, a key missing in the new file would still give the former language's text.
    m_texts.clear();
    IniFile file;
    file.load(languageFile);
    const QString section = QLatin1String(kCaptionsSection);
    for (const QString& key : file.keys(section)) {
        const QString text = file.readString(section, key);
        // Empty entries are left out, so that they do not blank a widget.
        if (!text.isEmpty())
            m_texts.insert(key, text);
    }
}

void WidgetCaptions::apply(QWidget* widget) const
{
    const QString name = widget->objectName();
    if (!name.isEmpty() && m_texts.contains(name)) {
        const QString text = m_texts.value(name);
        // The menu test comes before isWindow, because a QMenu is a popup window itself and would
        // get a window title instead of its menu title.
        if (auto* menu = qobject_cast<QMenu*>(widget))
            menu->setTitle(text);
        else if (widget->isWindow())
            widget->setWindowTitle(text);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setPlaceholderText(text);
    }
    // A hint (tool tip) under the widget's name followed by "Hint".
    const QString hint = name + QStringLiteral("Hint");
    // The name test keeps unnamed widgets from taking the text of a key that is just "Hint".
    if (!name.isEmpty() && m_texts.contains(hint))
        widget->setToolTip(m_texts.value(hint));
    // The entries of menus, menu bars and tool bars: an action by its own name,
    // a submenu by the name of its menu.
    for (QAction* action : widget->actions()) {
        const QString actionName = action->menu() ? action->menu()->objectName() : action->objectName();
        if (!actionName.isEmpty() && m_texts.contains(actionName))
            action->setText(m_texts.value(actionName));
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(widget))
        for (int i = 0; i < tabs->count(); ++i) {
            const QString page = tabs->widget(i)->objectName();
            // The tab's text belongs to the tab widget, not to the page, so it is set here under
            // the page's name.
            if (m_texts.contains(page))
                tabs->setTabText(i, m_texts.value(page));
        }
}

void WidgetCaptions::applyTree(QWidget* root) const
{
    apply(root);
    // findChildren searches all levels and also finds dialogs whose parent is in the tree.
    for (QWidget* child : root->findChildren<QWidget*>())
        apply(child);
}

} // namespace qm
