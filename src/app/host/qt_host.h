#pragma once

// QtHost: the desktop face of UiHost. Message boxes, file, colour and input
// dialogs are Qt's; the progress window is ours; status fields and pictures go
// to whatever the main window connects (statusSink, pictureSink). Dialog
// methods stay virtual so a test can answer them without a person.

#include "core/host.h"

#include <QFileDialog>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace qm {

class LanguageTexts;
class ProgressWindow;
class UpdateWindow;
class WidgetCaptions;

class QtHost : public UiHost {
public:
    QtHost();
    ~QtHost() override;

    // The window dialogs are centred on; may change when the main window exists.
    void setParentWindow(QWidget* parent) { m_parent = parent; }
    // The language of the dialog texts (Cancel, OK, the progress title); may be null.
    void setLanguage(const LanguageTexts* texts) { m_lang = texts; }
    // The texts of the language's section "captions" (the message of an opening
    // that failed); may be null.
    void setCaptions(const WidgetCaptions* captions) { m_captions = captions; }
    // The program that opens files, folders and addresses ("xdg-open").
    void setOpener(const QString& program) { m_opener = program; }

    std::function<void(const QString& field, const QString& text)> statusSink;
    std::function<void(const QImage& picture)> pictureSink;

    PressedButton messageBox(const QString& text, MessageKind kind, MessageButtons buttons) override;
    std::optional<FileChoice> openFileDialog(const FileDialogRequest& request) override;
    std::optional<FileChoice> saveFileDialog(const FileDialogRequest& request) override;
    std::optional<quint32> colourDialog(quint32 initial) override;
    std::optional<QString> inputDialog(const QString& title, const QString& prompt, const QString& initial) override;

    void openProgress(const QString& text, int maximum, std::function<void()> cancel) override;
    void setProgressDetail(const QString& text) override;
    void setProgressMaximum(int maximum) override;
    void setProgressValue(int value) override;
    void closeProgress() override;

    void openUpdateWindow(const QString& title, bool shown, std::function<void()> cancel) override;
    void setUpdateWindowVisible(bool visible) override;
    void setUpdateStartHandler(std::function<void()> start) override;
    void setUpdateStartEnabled(bool enabled) override;
    void setUpdateValues(const QStringList& fourValues) override;
    void setUpdateStatus(const QString& line1, const QString& line2) override;
    void setUpdateGauge(qint64 maximum, qint64 value) override;
    void closeUpdateWindow() override;
    // QProcess::startDetached with the program and its arguments as a list.
    bool startDetachedProgram(const QString& program, const QStringList& arguments) override;
    // Closes the parent window, which ends the program as its Exit command does.
    void endProgram() override;

    void statusChanged(const QString& field, const QString& text) override;
    void showPicture(const QImage& picture) override;
    // Opens a file or folder (a path) or an address ("https://...", "mailto:...")
    // with the desktop's program for it. When none answers - no opener, or it
    // ends with a failure - a warning names what could not be opened.
    void openWithDefaultProgram(const QString& path) override;
    void processMessages() override;

    // The progress window, built at its first use; null before.
    ProgressWindow* progressWindow() const;
    bool progressOpen() const;
    // The web update window last opened; null before the first and after it was closed.
    UpdateWindow* updateWindow() const;

protected:
    QWidget* parentWindow() const { return m_parent; }
    // A dialog text of the current language (temporary n), or `fallback`.
    QString dialogText(int n, const QString& fallback) const;

private:
    QPointer<QWidget> m_parent;
    const LanguageTexts* m_lang = nullptr;
    QPointer<ProgressWindow> m_progress;
    QPointer<UpdateWindow> m_update;
    const WidgetCaptions* m_captions = nullptr;
    QString m_opener = QStringLiteral("xdg-open");
    QObject m_openers; // parent of the opener processes still running
};

// The file dialog of a request, not yet shown: it starts in the request's folder,
// or at home when that folder does not exist, with the proposed name filled in.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileDialogRequest& request,
                                            QFileDialog::AcceptMode mode);

// The message box's text in Qt's form: the design writes "\r" or "\r\n" for a
// line break.
QString MessageBoxText(const QString& designText);

} // namespace qm
