#pragma once

// The desktop program's start-up and shutdown: the core's steps, under the
// names the window calls them by.

#include <QString>

namespace qm {

class Quillmark;

// StartCore: folders, settings file, language, recent lists, masks, palettes,
// default project, fonts; shows " Ready" and marks start-up as finished. False
// with the reason when the program cannot start.
bool StartProgram(Quillmark& q, QString* error);

// The first activation of the main window (FormActivate): reads the current
// text file and runs the handlers the window's first showing needs. Later calls
// do nothing.
void FirstActivation(Quillmark& q);

// The shutdown steps (FormClose): writes the settings file, releases the
// program's fonts and deletes the temporary mask m_OnTheFly.jpg (every other
// mask stays). False with the reason when the settings could not be written;
// the mask is removed all the same.
bool ShutDownProgram(Quillmark& q, QString* error = nullptr);

// The error box text when start-up fails, with the reason StartProgram gave
// when there is one, so the user learns what to put right.
QString StartupErrorText(const QString& reason = QString());

} // namespace qm
