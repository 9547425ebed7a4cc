/*
 * Shows the fields and buttons for finding and replacing, and passes the presses of its find and
 * replace buttons on as signals. setReplacing switches between the two forms by showing or hiding
 * the replacement widgets; the receiver of a signal reads the texts and options back through the
 * getters. Close just hides the dialog, so the texts and ticks are still there when it is shown
 * again.
 */
#include "app/text/find_replace_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

namespace {

// Design texts; the language file's section "captions" gives each its text by
// the widget's name when the dialog is first shown and at every language change.
template <class W> W* named(W* widget, const char* name, const char* text)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setText(QString::fromLatin1(text));
    return widget;
}

} // namespace

FindReplaceDialog::FindReplaceDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FindDialog"));
    setWindowTitle(QStringLiteral("Find"));
    setModal(false);
    auto* findLabel = named(new QLabel(this), "FindWhatLbl", "Find what:");
    m_replaceLabel = named(new QLabel(this), "ReplaceWithLbl", "Replace with:");
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("FindEdit"));
    m_replace = new QLineEdit(this);
    m_replace->setObjectName(QStringLiteral("ReplaceEdit"));
    // Once a label's text carries an & shortcut, its buddy is the field that gets the focus.
    findLabel->setBuddy(m_find);
    m_replaceLabel->setBuddy(m_replace);
    m_matchCase = named(new QCheckBox(this), "MatchCaseBox", "Match case");
    m_wholeWord = named(new QCheckBox(this), "WholeWordBox", "Whole words only");
    m_findNext = named(new QPushButton(this), "FindNextBtn", "Find next");
    m_replaceOne = named(new QPushButton(this), "ReplaceBtn", "Replace");
    m_replaceAll = named(new QPushButton(this), "ReplaceAllBtn", "Replace all");
    auto* close = named(new QPushButton(this), "FindCloseBtn", "Close");
    // Enter in either field presses this button, so it searches without replacing.
    m_findNext->setDefault(true);

    auto* fields = new QGridLayout;
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(m_find, 0, 1);
    fields->addWidget(m_replaceLabel, 1, 0);
    fields->addWidget(m_replace, 1, 1);
    fields->addWidget(m_matchCase, 2, 0, 1, 2);
    fields->addWidget(m_wholeWord, 3, 0, 1, 2);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_findNext);
    buttons->addWidget(m_replaceOne);
    buttons->addWidget(m_replaceAll);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* row = new QHBoxLayout(this);
    row->addLayout(fields, 1);
    row->addLayout(buttons);
    m_find->setMinimumWidth(180);

    connect(m_findNext, &QPushButton::clicked, this, &FindReplaceDialog::findNext);
    connect(m_replaceOne, &QPushButton::clicked, this, &FindReplaceDialog::replaceOne);
    connect(m_replaceAll, &QPushButton::clicked, this, &FindReplaceDialog::replaceAll);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    // Starts in the find form. This comes last because it needs the replacement widgets and the
    // layout in place.
    setReplacing(false);
}

// Hidden widgets take no room in the layout, so adjustSize fits the window to the form now shown.
// Call this before placing the dialog by its width. The window title is left to the caller.
void FindReplaceDialog::setReplacing(bool replacing)
{
    m_replacing = replacing;
    for (QWidget* w : {static_cast<QWidget*>(m_replaceLabel), static_cast<QWidget*>(m_replace),
                       static_cast<QWidget*>(m_replaceOne), static_cast<QWidget*>(m_replaceAll)})
        w->setVisible(replacing);
    adjustSize();
}

// The text exactly as typed, spaces included; it may be empty.
QString FindReplaceDialog::findText() const
{
    return m_find->text();
}

QString FindReplaceDialog::replaceText() const
{
    return m_replace->text();
}

bool FindReplaceDialog::matchCase() const
{
    return m_matchCase->isChecked();
}

bool FindReplaceDialog::wholeWord() const
{
    return m_wholeWord->isChecked();
}

} // namespace qm
