#pragma once

#include <QString>

namespace qm {

class Quillmark;

// The shutdown steps of the main window that belong to the program state:
// writes the settings file (WriteSettings), releases the fonts loaded from
// FontsFolder for this process, and deletes the temporary mask
// MasksFolder/m_OnTheFly.jpg (every other mask stays). All steps run even when
// one fails; returns false with the reason when the settings could not be
// written, so the window can tell the person before it closes.
bool FormClose(Quillmark& q, QString* error = nullptr);

// The end of a run without the window (the command line): deletes the run's
// own scratch folder, and the on-the-fly mask when this run wrote it. Another run's mask, which the window
// of that run may still use, stays.
void EndCommandRun(Quillmark& q);

} // namespace qm
