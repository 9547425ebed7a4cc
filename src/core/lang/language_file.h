#pragma once

#include <QString>

namespace qm {

class IniFile;
class LanguageTexts;
class Quillmark;

// The section of a language file that holds, under the design name of a control
// or a widget, the texts the numbered sections do not carry.
inline constexpr const char* kCaptionsSection = "captions";

// The text of `name` in the section "captions"; empty when it has none.
QString NamedCaption(const IniFile& file, const QString& name);

// The current language file: LanguagesFolder/<LanguageName>.lan.
QString LanguageFilePath(const Quillmark& q);

// Reads the current language file into the language texts (a missing file or key
// gives empty texts, never an error), then sets the captions of the main window
// from its caption table, the built captions and the three lists of word sizing
// (whose selections become items 1, 4 and 1).
void ReadLanguageFile(Quillmark& q);

// Sets the hints of the main window's controls from the hint texts.
void ApplyMainHints(Quillmark& q);

// Widths in pixels the window gives the bold and italic buttons for their
// captions: 13 per character of interface 2, 8 per character of the italic
// caption (interface 4 and a blank).
int BoldBtnWidth(const LanguageTexts& texts);
int ItalicBtnWidth(const LanguageTexts& texts);

} // namespace qm
