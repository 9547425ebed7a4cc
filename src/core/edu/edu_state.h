#pragma once

#include <QStringList>

namespace qm {

// The state of the educational layout (the own-word sizes live with the word
// lists, TextState::OwnWordSizes).
struct EduState {
    // The educational layout is shown: set by EnterEducational, cleared by
    // LeaveEducational. The check box " Educational" only asks for it (during
    // start-up, and on the command line, the two may differ).
    bool EducationalLayout = false;
    // While true, moving a thumbnail scroll bar scrolls its thumbnail list; a
    // thumbnail selection clears it while it moves the bar itself.
    bool ThumbScrollSync = true;
    // Own masks saved with "Save my shape" since the program started; the mask
    // list does not hold them until it is read again, so their thumbnails follow
    // the library's.
    QStringList SavedEduMasks;
};

} // namespace qm
