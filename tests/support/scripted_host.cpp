/*
 * Stands in for the user interface: calls from the program are written into public fields, and
 * questions are answered from queues the test fills beforehand. Each queue is used from the front,
 * one entry a question, so the answers must be in the order the program asks. Callbacks given with
 * the progress and update windows are kept, and the press and cancel methods run them as a button
 * would.
 */
#include "support/scripted_host.h"

namespace qm::test {

void ScriptedHost::cancelProgress()
{
    if (m_cancel) {
        // Runs a copy, since the callback may lead to closeProgress, which clears m_cancel and
        // would destroy the function while it runs.
        auto cancel = m_cancel;
        cancel();
    }
}

QStringList ScriptedHost::messageTexts() const
{
    QStringList out;
    for (const Message& m : messages)
        out.append(m.text);
    return out;
}

PressedButton ScriptedHost::messageBox(const QString& text, MessageKind kind, MessageButtons buttons)
{
    PressedButton pressed = PressedButton::Ok;
    // A box with only an Ok button takes nothing from the queue, so tests script answers for real
    // questions alone.
    if (buttons != MessageButtons::Ok) {
        if (!answers.empty()) {
            pressed = answers.front();
            answers.pop_front();
        } else {
            pressed = buttons == MessageButtons::YesNo ? PressedButton::No : PressedButton::Cancel;
        }
    }
    messages.push_back({text, kind, buttons, pressed});
    return pressed;
}

std::optional<FileChoice> ScriptedHost::openFileDialog(const FileDialogRequest& request)
{
    // Recorded before the answer is looked up, so a cancelled dialog shows in the record too.
    dialogRequests.push_back(request);
    if (fileAnswers.empty())
        return std::nullopt;
    // An entry may itself be nullopt, which cancels this dialog and leaves later answers in place.
    auto a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
}

std::optional<FileChoice> ScriptedHost::saveFileDialog(const FileDialogRequest& request)
{
    // Open and save dialogs share one answer queue and one request record, in the order they are
    // asked.
    return openFileDialog(request);
}

std::optional<quint32> ScriptedHost::colourDialog(quint32)
{
    if (colourAnswers.empty())
        return std::nullopt;
    auto a = colourAnswers.front();
    colourAnswers.pop_front();
    return a;
}

std::optional<QString> ScriptedHost::inputDialog(const QString&, const QString&, const QString&)
{
    if (inputAnswers.empty())
        return std::nullopt;
    auto a = inputAnswers.front();
    inputAnswers.pop_front();
    return a;
}

void ScriptedHost::openProgress(const QString& text, int maximum, std::function<void()> cancel)
{
    ++progressOpenCount;
    progressOpen = true;
    progressText = text;
    progressMaximum = maximum;
    // The value starts again at 0, but progressDetail keeps its last text until it is set anew.
    progressValue = 0;
    m_cancel = std::move(cancel);
}

void ScriptedHost::setProgressDetail(const QString& text)
{
    progressDetail = text;
}

void ScriptedHost::setProgressMaximum(int maximum)
{
    progressMaximum = maximum;
}

void ScriptedHost::setProgressValue(int value)
{
    progressValue = value;
}

void ScriptedHost::closeProgress()
{
    // Text, maximum and value stay for the test to check; with the callback dropped,
    // cancelProgress does nothing from here on.
    progressOpen = false;
    m_cancel = nullptr;
}

void ScriptedHost::statusChanged(const QString& field, const QString& text)
{
    // The map keeps the latest text of a field, the log every change, repeated ones included.
    status[field] = text;
    statusLog.append(field + QStringLiteral(": ") + text);
}

void ScriptedHost::showPicture(const QImage& picture)
{
    shownPicture = picture;
}

void ScriptedHost::openWithDefaultProgram(const QString& path)
{
    openedWithDefaultProgram.append(path);
}

void ScriptedHost::processMessages()
{
    ++processMessagesCalls;
    if (onProcessMessages)
        onProcessMessages(*this);
}

void ScriptedHost::pressUpdateStart()
{
    // Does nothing unless the window is open, the button enabled and a handler set. The copy lets
    // the handler replace m_updateStart while it runs.
    if (updateWindow.open && updateWindow.startEnabled && m_updateStart) {
        auto start = m_updateStart;
        start();
    }
}

void ScriptedHost::pressUpdateCancel()
{
    if (updateWindow.open && m_updateCancel) {
        auto cancel = m_updateCancel;
        cancel();
    }
}

void ScriptedHost::openUpdateWindow(const QString& title, bool shown, std::function<void()> cancel)
{
    // The record starts afresh for each window; only the count is carried over.
    const int opened = updateWindow.openCount + 1;
    updateWindow = UpdateWindowRecord();
    updateWindow.openCount = opened;
    updateWindow.open = true;
    updateWindow.visible = shown;
    updateWindow.everShown = shown;
    updateWindow.title = title;
    m_updateCancel = std::move(cancel);
    // Drops the last window's handler, so a start handler has to be set after opening. The button
    // is disabled again as well.
    m_updateStart = nullptr;
}

void ScriptedHost::setUpdateWindowVisible(bool visible)
{
    if (!updateWindow.open)
        return;
    updateWindow.visible = visible;
    // Once true it stays true until the next opening, so a window shown briefly and hidden again
    // is still noticed.
    updateWindow.everShown = updateWindow.everShown || visible;
}

void ScriptedHost::setUpdateStartHandler(std::function<void()> start)
{
    m_updateStart = std::move(start);
}

void ScriptedHost::setUpdateStartEnabled(bool enabled)
{
    updateWindow.startEnabled = enabled;
}

void ScriptedHost::setUpdateValues(const QStringList& fourValues)
{
    updateWindow.values = fourValues;
}

void ScriptedHost::setUpdateStatus(const QString& line1, const QString& line2)
{
    updateWindow.status = {line1, line2};
    updateWindow.statusLog.append(line1 + QStringLiteral(" | ") + line2);
}

void ScriptedHost::setUpdateGauge(qint64 maximum, qint64 value)
{
    updateWindow.gaugeMaximum = maximum;
    updateWindow.gaugeValue = value;
    updateWindow.gaugeValues.push_back(value);
}

void ScriptedHost::closeUpdateWindow()
{
    // The other values stay readable. The handlers stay too, but the press methods check the open
    // flag and no longer run them.
    updateWindow.open = false;
    updateWindow.visible = false;
}

bool ScriptedHost::startDetachedProgram(const QString& program, const QStringList& arguments)
{
    // Recorded even when startProgramsSucceed makes the answer false, so a test can see a failed
    // attempt.
    startedPrograms.push_back({program, arguments});
    return startProgramsSucceed;
}

void ScriptedHost::endProgram()
{
    // Counts the request and returns; the test program goes on running.
    ++endProgramCalls;
}

} // namespace qm::test
