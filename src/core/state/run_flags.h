#pragma once

#include <QDateTime>

#include <cstdint>

namespace qm {

// Run-level flags of the Start command and of the operations that must not
// overlap with it (redraw, exports, project loading).
struct RunFlags {
    bool RunInProgress = false;     // a Start command is under way; a further Start is ignored
    std::uint8_t RunMode = 1;       // 1 fresh run, 2 continuation run
    bool RestoringPicture = false;  // placed words come from a raw data file
    bool PictureReady = false;      // a finished picture and its placed words exist
    bool FirstLayerSaved = false;   // a "Mask 1" run saved its picture as the base of "Mask 2"
    bool FinalDrawing = false;      // a word is being drawn at its final place
    bool RedrawBusy = false;        // a redraw, export or project load is under way
    bool ProgressRunning = false;   // the progress window is open and not cancelled
    QDateTime RunStartTime;         // when the placement of the current run began
    bool StartupFinished = false;   // start-up has finished (handlers that wait for it act)
    bool FirstActivationDone = false;
    QDateTime StartTime;             // when start-up ended; the update check counts from it
    bool UpdateTimerEnabled = false; // the update check waits to run (from the first activation)
};

} // namespace qm
