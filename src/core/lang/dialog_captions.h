#pragma once

#include <QString>

namespace qm {

class LanguageTexts;

// Captions of the print options dialog, by the design names of its controls.
struct PrintOptionsCaptions {
    QString Form2;     // the window title
    QString Orient1;   // landscape radio button (a blank, then the text)
    QString Orient2;   // portrait radio button
    QString CenterBox; // centre the picture
    QString FillBox;   // fill the page
    QString Label2;    // label of the scale bar
    QString Label4;    // label of the page count
    QString OKBtn;
    QString CancelBtn;
};

// Hints of the print options dialog (hint texts 173 to 180).
struct PrintOptionsHints {
    QString Orient1;
    QString Orient2;
    QString CenterBox;
    QString FillBox;
    QString ScaleBar;
    QString DivsUD;
    QString OKBtn;
    QString CancelBtn;
};

// Captions of the text editor window's menus and menu items.
struct EditorCaptions {
    QString FileMenu;
    QString EditMenu;
    QString FormatMenu;
    QString UpdateText; // "Update to Quillmark"
    QString SaveAs;     // "Save as ..."
    QString Save;
    QString SaveFreqFile; // "Save as frequency file"
    QString ReopenFile;   // "Reopen original file"
    QString Revert;
    QString Capitalise;
    QString Lowercase;
    QString Uppercase;
    QString Find;
    QString Replace;
    QString WordWrap;
    QString Font;
};

struct DialogCaptions {
    PrintOptionsCaptions printOptions;
    EditorCaptions editor;
};

// The captions of the print options dialog and of the text editor's menus in the
// current language. The windows take them before they are shown and after every
// language change; missing texts are empty.
DialogCaptions ApplyDialogCaptions(const LanguageTexts& texts);

// The hints of the print options dialog in the current language.
PrintOptionsHints ApplyDialogHints(const LanguageTexts& texts);

} // namespace qm
