#pragma once

#include <QSet>
#include <QStringList>

namespace qm {

class Quillmark;
class Control;

// The common font names kept in the lists when system fonts are not loaded
// (compared without regard to case).
const QStringList& BuiltInFontNames();

// The font list from the available families, sorted without regard to case:
// all of them when `systemFonts`, else only those whose name equals (without
// regard to case) a built-in name or one of `ownNames` (the families and file
// names of the program's own fonts).
QStringList KeptFontFamilies(const QStringList& available, const QSet<QString>& ownNames, bool systemFonts);

// What the font lists are made of: the system's families, and the *.ttf
// files of the fonts folder registered for this process.
struct FontScan {
    QStringList systemFamilies; // before the folder's fonts were registered
    QStringList files;          // file names, in name order
    QList<int> ids;             // of the files Qt took
    QSet<QString> ownFamilies;  // the files' families and base names, case-folded
    QStringList families;       // all available, the folder's included
};
// Registers the fonts of `fontsFolder` and reads the families. Safe on any
// thread: it touches only Qt's font database, which is.
FontScan ScanFonts(const QString& fontsFolder);

// Takes a scan in: FontFiles, FontFileIds and SystemFontNames, and FontsBox
// and FontsSelBox filled with the families, sorted; without CBSysfonts only
// the built-in names and the folder's families are kept. Selects the entry
// of project value 7, at most the number of font files minus one.
void TakeFontScan(Quillmark& q, FontScan scan);

// Releases the fonts registered before, then scans FontsFolder and takes the
// scan in.
void LoadFontLists(Quillmark& q);

// Unregisters the fonts of FontsFolder (at exit).
void ReleaseFonts(Quillmark& q);

// Handler of FontsBox: the selected-fonts list holds the main font alone.
void FontsBoxChange(Quillmark& q, Control* sender = nullptr);

// Handler of AddFontBtn, DelFontBtn, AddAllFontsBtn and DelAllFontsBtn. The
// selected-fonts list is never emptied by DelFontBtn.
void AddOrDelFont(Quillmark& q, Control* sender);

// Handler of FontSizeBox, IncBtn, DecBtn, BoldBtn, ItalicBtn, AliasBtn,
// QualityBox and OptimBox: BaseFontSize and the bold, italic and antialiasing
// flags. Control senders act only after start-up has finished; without a
// sender (start-up, a loaded project) every value is taken from its control.
void SetFontSize(Quillmark& q, Control* sender);

// Handler of CBSysfonts: after start-up, tells that the change takes effect at
// the next start.
void SetSystemFonts(Quillmark& q, Control* sender);

// The random font of a run: when RandomFontBox is checked, selects FontsBox
// entry Random(18) (among the first 18 of the sorted list, or all when fewer),
// which makes the selected-fonts list hold it alone. Does nothing otherwise.
void SelectRandomFont(Quillmark& q);

} // namespace qm
