#pragma once

namespace qm {

class MainWindow;

// With $QUILLMARK_SCREENSHOT set to a PNG path: once the window is up, runs
// Start, opens the "Colours" tool window, saves the window's picture to that
// path (and the whole screen beside it, "-screen.png"), then closes the window
// and ends the program. $QUILLMARK_SCREENSHOT_SKIN chooses a skin first;
// $QUILLMARK_SCREENSHOT_STAGE=empty keeps the window as it starts.
// Does nothing without the variable.
void ScheduleScreenshotIfAsked(MainWindow& window);

} // namespace qm
