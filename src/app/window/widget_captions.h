#pragma once

// WidgetCaptions: the texts of the widgets that no control model carries -
// menus, tabs, group boxes, plain labels and buttons, pop-up menu entries,
// window titles - taken from the language file's section "captions" under the
// widget's object name (for a tab: the object name of its page; for a menu
// title: the object name of the menu).
//
// How a window gets its texts from the language file:
//   1. Give every widget that shows a text an object name (the design name of
//      its control where it has one: "TabViewer", "ShapeBtn").
//   2. Add "Name=Text" to the section [captions] of every file in
//      resources/languages (English.lan and Deutsch.lan at least). A control
//      model of the core takes the same key (ReadLanguageFile); texts the
//      numbered sections carry ([interface] 1-249, ...) stay there.
//      A hint (tool tip) goes under the name followed by "Hint" ("PlayBtnHint").
//   3. Nothing else: the main window gives every widget its text when the
//      widget is first shown (its polish event) and again at every language
//      change, for every window of the program.
// The window test that walks every widget in English and in German fails on a
// text that does not change with the language.

#include <QHash>
#include <QString>

class QObject;
class QWidget;

namespace qm {

class WidgetCaptions {
public:
    // Reads the section "captions" of a language file; a missing file leaves none.
    void load(const QString& languageFile);
    bool has(const QString& name) const { return m_texts.contains(name); }
    QString text(const QString& name) const { return m_texts.value(name); }

    // Gives `widget` its text (title of a window or group box, text of a button
    // or label, placeholder of an edit field) and the actions, menus and tabs it
    // holds theirs. Widgets and actions without a key keep their texts.
    void apply(QWidget* widget) const;
    // apply() on `root` and everything below it.
    void applyTree(QWidget* root) const;

private:
    QHash<QString, QString> m_texts;
};

} // namespace qm
