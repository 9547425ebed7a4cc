#pragma once

#include <QStringList>

namespace qm {

struct FontState {
    QStringList SystemFontNames; // fonts of the system, before the program's own were added
    QStringList FontFiles;       // file names of the fonts in FontsFolder registered for this process
    QList<int> FontFileIds;      // their application-font ids, removed at exit
    int BoldFlag = 0;            // 1: weight 800
    int ItalicFlag = 0;
    bool AntialiasFlag = true;
    // A window shows the bend preview (Viewer32) now; while none does, the
    // preview is not drawn.
    bool BendPreviewShown = false;
};

} // namespace qm
