#pragma once

#include <QString>

namespace qm {

class Quillmark;

// The current language file: DataFolder/Languages/<LanguageName>.lan.
QString LanguageFilePath(const Quillmark& q);

// Reads the current language file into the language texts (a missing file or key
// gives empty texts, never an error), then sets the captions of the main window
// from its caption table, the built captions and the three lists of word sizing
// (whose selections become items 1, 4 and 1).
void ReadLanguageFile(Quillmark& q);

// Sets the hints of the main window's controls from the hint texts.
void ApplyMainHints(Quillmark& q);

} // namespace qm
