/*
 * Carries out the host's messages, questions, dialogs and progress without a person at the
 * keyboard: text goes to stderr, and answers come from values set beforehand. The SIGINT handler
 * only raises a flag; processMessages turns it into a call of the cancel callback or the interrupt
 * action, so running work must call processMessages to be stopped. Messages and the bar share
 * stderr, so endBarLine has to run before other text is printed there.
 */
#include "cli/terminal_host.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace qm::cli {

std::atomic<bool> g_interrupted{false};

namespace {

extern "C" void onInterrupt(int)
{
    g_interrupted = true;
}

QByteArray oneLine(const QString& text)
{
    QString t = text;
    // Pairs go first: replacing single \r characters first would turn each \r\n into two line
    // ends. Line breaks stay in the text, so a message can still cover several lines.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.toLocal8Bit();
}

} // namespace

// With the progress in lines, one line per this many percent.
constexpr int kPercentPerLine = 10;

TerminalHost::TerminalHost() : m_inPlace(::isatty(::fileno(stderr)) == 1)
{
    std::signal(SIGINT, onInterrupt);
}

TerminalHost::~TerminalHost()
{
    // Puts back the default action, not a handler that was set before the constructor ran.
    std::signal(SIGINT, SIG_DFL);
}

PressedButton TerminalHost::messageBox(const QString& text, MessageKind kind, MessageButtons buttons)
{
    const char* prefix = "";
    switch (kind) {
    case MessageKind::Error:
        prefix = "error: ";
        m_errors.append(text);
        break;
    case MessageKind::Warning:
        prefix = "warning: ";
        m_errors.append(text);
        break;
    case MessageKind::Information:
        prefix = "";
        break;
    case MessageKind::Confirmation:
        prefix = "question: ";
        break;
    }
    endBarLine();
    std::fprintf(stderr, "%s%s\n", prefix, oneLine(text).constData());
    switch (buttons) {
    case MessageButtons::Ok:
        return PressedButton::Ok;
    // Safe and No give the same result here, as only an explicit Yes accepts.
    case MessageButtons::OkCancel:
        std::fprintf(stderr, "  -> %s\n", m_answer == Answer::Yes ? "OK" : "Cancel");
        return m_answer == Answer::Yes ? PressedButton::Ok : PressedButton::Cancel;
    case MessageButtons::YesNo:
        std::fprintf(stderr, "  -> %s\n", m_answer == Answer::Yes ? "Yes" : "No");
        return m_answer == Answer::Yes ? PressedButton::Yes : PressedButton::No;
    }
    return PressedButton::Cancel;
}

std::optional<FileChoice> TerminalHost::openFileDialog(const FileDialogRequest& request)
{
    if (m_dialogFiles.isEmpty())
        return std::nullopt;
    // Each file answers one dialog. Saving takes from the same queue, so files must be queued in
    // the order in which the dialogs open, whatever their kind.
    return FileChoice{m_dialogFiles.takeFirst(), request.filterIndex};
}

std::optional<FileChoice> TerminalHost::saveFileDialog(const FileDialogRequest& request)
{
    return openFileDialog(request);
}

void TerminalHost::openProgress(const QString& text, int maximum, std::function<void()> cancel)
{
    m_progressOpen = true;
    m_progressText = text;
    m_progressMax = maximum;
    m_progressValue = 0;
    // No real percentage equals -1, so the first value is drawn even at 0%.
    m_lastDrawnPercent = -1;
    m_cancel = std::move(cancel);
}

void TerminalHost::setProgressDetail(const QString& text)
{
    m_progressText = text;
}

void TerminalHost::setProgressMaximum(int maximum)
{
    m_progressMax = maximum;
}

void TerminalHost::setProgressValue(int value)
{
    m_progressValue = value;
    drawBar();
}

void TerminalHost::closeProgress()
{
    endBarLine();
    m_progressOpen = false;
    m_cancel = nullptr;
}

void TerminalHost::endBarLine()
{
    if (m_barOnLine)
        std::fputs("\n", stderr);
    m_barOnLine = false;
}

void TerminalHost::processMessages()
{
    if (!g_interrupted)
        return;
    // A copy, because the callback may lead to closeProgress, which clears m_cancel while the call
    // is still running.
    std::function<void()> stop = m_progressOpen && m_cancel ? m_cancel : m_interruptAction;
    if (!stop)
        return; // kept for the next progress window or action
    // Cleared before the call, so that a Ctrl+C pressed during it is kept for the next round.
    g_interrupted = false;
    stop();
}

void TerminalHost::drawBar()
{
    // A maximum of 0 or less would also break the division below.
    if (!m_progressOpen || m_quiet || m_progressMax <= 0)
        return;
    const int shown = std::clamp(m_progressValue, 0, m_progressMax);
    // Multiplied in 64 bits: 30,000,000 × 100 no longer fits an int.
    const int percent = int(qint64(shown) * 100 / m_progressMax);
    if (percent == m_lastDrawnPercent)
        return;
    if (!m_inPlace) {
        // A log gets a line when the progress has moved on a step, not every redraw.
        if (m_lastDrawnPercent >= 0 && percent / kPercentPerLine == m_lastDrawnPercent / kPercentPerLine)
            return;
        m_lastDrawnPercent = percent;
        const QByteArray text = m_progressText.trimmed().isEmpty() ? QByteArray("progress") : oneLine(m_progressText);
        std::fprintf(stderr, "%s: %d%% (%d/%d)\n", text.constData(), percent, shown, m_progressMax);
        std::fflush(stderr);
        return;
    }
    m_lastDrawnPercent = percent;
    constexpr int kWidth = 30;
    // At 50% this is 15 signs and 15 spaces. The literal below must hold at least kWidth signs.
    const int filled = percent * kWidth / 100;
    std::fprintf(stderr, "\r[%.*s%*s] %3d%% %d/%d", filled, "==============================", kWidth - filled, "",
                 percent, shown, m_progressMax);
    std::fflush(stderr);
    m_barOnLine = true;
}

} // namespace qm::cli
