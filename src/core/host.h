#pragma once

// UiHost: the port through which the core talks to a person. Everything a
// behaviour needs from a person or a screen goes through it: message boxes,
// dialogs, the progress window, the status fields, showing a picture, and
// letting pending window messages run. The desktop window implements it with Qt
// widgets, the command line with a terminal, the tests with a scripted host.

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qm {

enum class MessageKind { Error, Warning, Information, Confirmation };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class PressedButton { Ok, Cancel, Yes, No };

// An open or save dialog. The filter is written as the design writes it:
// "Text files (*.txt)|*.txt|All files|*.*" (caption|pattern pairs).
struct FileDialogRequest {
    QString title;
    QString filter;
    int filterIndex = 1; // 1-based entry of the filter shown first
    QString initialFolder;
    QString fileName;    // proposed name
    bool confirmOverwrite = false;
};

struct FileChoice {
    QString path;
    int filterIndex = 1; // 1-based entry of the filter the person chose
};

class UiHost {
public:
    virtual ~UiHost() = default;

    // Shows a message and returns the button pressed.
    virtual PressedButton messageBox(const QString& text, MessageKind kind, MessageButtons buttons) = 0;

    // Empty when the person cancels.
    virtual std::optional<FileChoice> openFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<FileChoice> saveFileDialog(const FileDialogRequest& request) = 0;
    // RGB colour value (red in the low byte); empty when cancelled.
    virtual std::optional<quint32> colourDialog(quint32 initial) { return std::nullopt; }
    // A line of text; empty when cancelled.
    virtual std::optional<QString> inputDialog(const QString& title, const QString& prompt, const QString& initial)
    {
        return std::nullopt;
    }

    // The progress window. `cancel` is to be called when the person presses its
    // cancel button (the core then stops at its next step).
    virtual void openProgress(const QString& text, int maximum, std::function<void()> cancel) = 0;
    virtual void setProgressDetail(const QString& text) = 0;
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void setProgressValue(int value) = 0;
    virtual void closeProgress() = 0;

    // The web update window: four value lines (product, file name on this
    // machine, this version, version on offer), two status lines, a gauge and
    // a start and a cancel button. openUpdateWindow makes a new window, shown
    // or kept hidden; `cancel` is to be called when its cancel button is pressed.
    virtual void openUpdateWindow(const QString& title, bool shown, std::function<void()> cancel) {}
    // Shows or hides the open window without closing it.
    virtual void setUpdateWindowVisible(bool visible) {}
    // The operation the start button calls; the button is enabled separately.
    virtual void setUpdateStartHandler(std::function<void()> start) {}
    virtual void setUpdateStartEnabled(bool enabled) {}
    virtual void setUpdateValues(const QStringList& fourValues) {}
    virtual void setUpdateStatus(const QString& line1, const QString& line2) {}
    // The gauge; a maximum of 0 says the size is not known yet.
    virtual void setUpdateGauge(qint64 maximum, qint64 value) {}
    virtual void closeUpdateWindow() {}

    // Starts `program` with `arguments` as a process of its own that outlives
    // this one (no shell is involved). False when it could not be started.
    virtual bool startDetachedProgram(const QString& program, const QStringList& arguments) { return false; }
    // Ends the program as its Exit command does (settings written).
    virtual void endProgram() {}

    // A status bar field (StatusPanel, DataPanel, ...) got a new text.
    virtual void statusChanged(const QString& field, const QString& text) {}

    // Shows a finished picture in the viewer.
    virtual void showPicture(const QImage& picture) {}

    // Opens a file with the program the desktop associates with it.
    virtual void openWithDefaultProgram(const QString& path) {}

    // Lets pending window messages run, so the window repaints and its cancel
    // button works during long operations.
    virtual void processMessages() = 0;
};

} // namespace qm
