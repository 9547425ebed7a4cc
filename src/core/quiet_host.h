#pragma once

// QuietHost: a UiHost for work without a person, as in benchmarks and fuzzing.
// Every question gets one fixed answer, dialogs are cancelled, the progress
// window is not shown, and messages are printed to stderr only when asked.

#include "core/host.h"

#include <cstdio>

namespace qm {

class QuietHost : public UiHost {
public:
    explicit QuietHost(PressedButton answer = PressedButton::Ok, bool printMessages = true)
        : m_answer(answer), m_print(printMessages)
    {
    }

    PressedButton messageBox(const QString& text, MessageKind, MessageButtons) override
    {
        if (m_print)
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return m_answer;
    }
    std::optional<FileChoice> openFileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<FileChoice> saveFileDialog(const FileDialogRequest&) override { return std::nullopt; }
    void openProgress(const QString&, int, std::function<void()>) override {}
    void setProgressDetail(const QString&) override {}
    void setProgressMaximum(int) override {}
    void setProgressValue(int) override {}
    void closeProgress() override {}
    void processMessages() override {}

private:
    PressedButton m_answer;
    bool m_print;
};

} // namespace qm
