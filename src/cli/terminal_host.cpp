#include "cli/terminal_host.h"

#include <csignal>
#include <cstdio>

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
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.toLocal8Bit();
}

} // namespace

TerminalHost::TerminalHost()
{
    std::signal(SIGINT, onInterrupt);
}

TerminalHost::~TerminalHost()
{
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
    if (m_progressOpen)
        std::fputs("\n", stderr);
    std::fprintf(stderr, "%s%s\n", prefix, oneLine(text).constData());
    switch (buttons) {
    case MessageButtons::Ok:
        return PressedButton::Ok;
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
    m_lastDrawnPercent = -1;
    m_cancel = std::move(cancel);
    g_interrupted = false;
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
    if (m_progressOpen && !m_quiet && m_lastDrawnPercent >= 0)
        std::fputs("\n", stderr);
    m_progressOpen = false;
    m_cancel = nullptr;
}

void TerminalHost::processMessages()
{
    if (g_interrupted.exchange(false) && m_progressOpen && m_cancel) {
        auto cancel = m_cancel;
        cancel();
    }
}

void TerminalHost::drawBar()
{
    if (!m_progressOpen || m_quiet || m_progressMax <= 0)
        return;
    const int shown = std::clamp(m_progressValue, 0, m_progressMax);
    const int percent = shown * 100 / m_progressMax;
    if (percent == m_lastDrawnPercent)
        return;
    m_lastDrawnPercent = percent;
    constexpr int kWidth = 30;
    const int filled = percent * kWidth / 100;
    std::fprintf(stderr, "\r[%.*s%*s] %3d%% %d/%d", filled, "==============================", kWidth - filled, "",
                 percent, shown, m_progressMax);
    std::fflush(stderr);
}

} // namespace qm::cli
