#pragma once

// The desktop program's start-up and shutdown around the core: what the
// window needs beyond StartCore (the settings file's preferences and the
// recent-file lists), the first activation, and the shutdown steps.

#include <QString>

namespace qm {

class Quillmark;

// StartCore, then the settings file (ReadSettings) and the recent text and
// exclusion lists; shows " Ready" and marks start-up as finished. False with
// the reason when the program cannot start.
bool StartProgram(Quillmark& q, QString* error);

// The first activation of the main window: reads the current text file.
// Later calls do nothing.
void FirstActivation(Quillmark& q);

// The shutdown steps: writes the settings file and deletes the temporary mask
// m_OnTheFly.jpg (every other mask stays). False with the reason when the
// settings could not be written; the mask is removed all the same.
bool ShutDownProgram(Quillmark& q, QString* error = nullptr);

// The error box text when start-up fails.
QString StartupErrorText();

} // namespace qm
