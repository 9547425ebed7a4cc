#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qm {

class Quillmark;

// One radio item of the "Language" submenu of "Tools".
struct LanguageMenuItem {
    QString name;    // the language: the file name without ".lan"
    QString caption; // "%d.  %s": the number from 1, a point, two blanks, the name
    bool checked = false;
};

// The names of the language files (*.lan) in `folder`, sorted by name; empty when
// the folder is missing or holds none.
QStringList LanguageList(const QString& folder);

// The items of the "Language" submenu, one per language file of LanguagesFolder;
// the item whose name equals LanguageName exactly (case counts) is checked.
std::vector<LanguageMenuItem> BuildLanguageMenu(const Quillmark& q);

// Handler of the item at `position` (from 0) of `menu`: checks it (unchecking the
// others), makes its name the current language, reads the language file, sets
// captions and hints, and rebuilds the size caption by SizeShapeChange, with the
// start-up-finished flag off meanwhile. A position outside the menu changes
// nothing and returns false.
bool ReloadLanguage(Quillmark& q, std::vector<LanguageMenuItem>& menu, int position);

} // namespace qm
