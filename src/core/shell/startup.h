#pragma once

#include "core/type/font_lists.h"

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
//
// The window starts with every part. A command of the command line leaves out
// the parts it does not use, as they cost most of a start: the font lists
// (which need a QGuiApplication and read every font of FontsFolder) and the
// codec list (which loads the video module; FillCodecList fills it when a
// command needs it after all).
struct StartParts {
    bool fonts = true;
    // The font lists are left to the caller, who scans them (ScanFonts, on a
    // thread of its own if it likes) and hands the scan to TakeStartFonts
    // before anything uses a font.
    bool fontsLater = false;
    bool codecList = true;
    // The window counts its starts in the settings file and drops the keys of
    // recent files that no longer exist; the command line reads the settings
    // file and leaves it as it is (and saves the synchronous writes).
    bool writeSettings = true;
};
bool StartCore(Quillmark& q, QString* error, StartParts parts = {});
// The fonts of a start with fontsLater: the lists, the remembered entry, and
// the picture's drawing font.
void TakeStartFonts(Quillmark& q, FontScan scan);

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
