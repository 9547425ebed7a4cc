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
};

} // namespace qm
