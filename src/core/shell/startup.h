#pragma once

#include <QString>

namespace qm {

class Quillmark;

// The start-up of the program state, in the order the main window starts:
// resolve the program folders, make the private work folder, lay down the data
// folder at the first start, read the settings file (its start counter grows by
// one), the language file, the recent text and exclusion lists, the masks and
// palettes, the default project "Default.mpr" when there is one, run the colour,
// video and shape handlers, fill the codec list, show " Ready", mark start-up as
// finished, load the font lists, select the remembered font and record the start
// time. Returns false with a reason (for a message box) when the folders cannot
// be prepared, the settings file is missing, or a step fails.
bool StartCore(Quillmark& q, QString* error);

// The start-up notice: shown once start-up is done while the setting "ShowAdmin"
// is off. Its two lines, the text of its check box, and whether it is due.
struct StartupNotice {
    QString firstLine;  // messages 29
    QString secondLine; // messages 30
    QString checkText;  // messages 31
};
bool StartupNoticeDue(const Quillmark& q);
StartupNotice StartupNoticeTexts(const Quillmark& q);
// The person closed the notice; with its box ticked it is not shown at later
// starts (the setting is written with the others when the window closes).
void CloseStartupNotice(Quillmark& q, bool doNotShowAgain);

} // namespace qm
