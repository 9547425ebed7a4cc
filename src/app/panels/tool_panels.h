#pragma once

// The topic panels that the main window shows one at a time in its floating
// tool window (and the preferences panel in the data window), and the pages of
// the main notebook that are built from controls. Each panel is a widget of its
// own, bound to the control models; the window only hosts it.

#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace qm {

class Quillmark;
class ControlBinder;

// The panels of the educational layout come last: EduShape, EduColour, EduText.
enum class ToolPanel {
    Shape,
    Colours,
    Picture,
    Video,
    Extra,
    Bended,
    Supersize,
    Preferences,
    EduShape,
    EduColour,
    EduText
};

// A panel of the educational layout.
bool isEduPanel(ToolPanel panel);

struct ToolPanelInfo {
    const char* command; // design name of the topic command (ShapeBtn, ...)
    const char* panel;   // design name of the panel (DockShape, ...)
    QSize designSize;    // client size of the window that shows it, in design pixels
};

ToolPanelInfo toolPanelInfo(ToolPanel panel);

// Builds the panel, bound to `q` through `binder`. Never null.
QWidget* createToolPanel(ToolPanel panel, Quillmark& q, ControlBinder& binder, QWidget* parent);

// What the "Text" page asks of the window that hosts it.
struct TextPageHooks {
    // "Open source file in Notepad" of the frequency grid's pop-up menu: shows
    // the text editor on SourceLines. Without it the entry is disabled.
    std::function<void()> openNotepad;
};

// The "Text" page of the main notebook: the overview and frequency grids with
// the word analysis controls. Never null.
QWidget* createTextPage(Quillmark& q, ControlBinder& binder, QWidget* parent, TextPageHooks hooks = {});

} // namespace qm
