/*
 * Answers the program's requests to its user with Qt dialogs, two lasting windows and outside
 * programs. Message, file, colour and input dialogs block until answered, and the optional results
 * are empty when the user backs out. The progress window is built once and reused, while the
 * update window is built anew at each opening. Both are held through QPointer, so a setter called
 * before the first opening, or after the parent has deleted the window, does nothing.
 */
#include "app/host/qt_host.h"

#include "app/host/file_filter.h"
#include "app/host/progress_window.h"
#include "app/host/update_window.h"
#include "app/window/widget_captions.h"
#include "core/lang/language_texts.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace qm {

QString MessageBoxText(const QString& designText)
{
    QString text = designText;
    // The pair must go first: replacing the single "\r" before it would turn "a\r\nb" into
    // "a\n\nb", an extra blank line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QtHost::QtHost() = default;

QtHost::~QtHost()
{
    // The parent window may have deleted its child windows already. The QPointer is null then, and
    // deleting null does nothing.
    delete m_progress.data();
    delete m_update.data();
}

QString QtHost::dialogText(int n, const QString& fallback) const
{
    // A missing language and a blank text both lead to the fallback. Trimming serves the test
    // only: a text that is used keeps its outer spaces.
    const QString text = m_lang ? m_lang->temporary(n) : QString();
    return text.trimmed().isEmpty() ? fallback : text;
}

namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Runs a file dialog for a request; the chosen filter's 1-based entry comes back.
std::optional<FileChoice> runFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(parent, request, mode);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    const QStringList filters = dialog->nameFilters();
    FileChoice choice;
    choice.path = dialog->selectedFiles().first();
    // indexOf counts from 0 and gives -1 for a filter not in the list. The third filter gives 2 +
    // 1 = 3; no match gives 0, which is raised to 1.
    choice.filterIndex = std::max(1, static_cast<int>(filters.indexOf(dialog->selectedNameFilter())) + 1);
    return choice;
}

} // namespace

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileDialogRequest& request,
                                            QFileDialog::AcceptMode mode)
{
    QString folder = request.initialFolder;
    QString name = request.fileName;
    // An absolute file name overrides the request's initial folder: "/a/b.txt" opens in "/a" with
    // "b.txt" proposed. A relative name stays as it is.
    if (QDir::isAbsolutePath(name)) {
        folder = QFileInfo(name).absolutePath();
        name = QFileInfo(name).fileName();
    }
    // A folder that does not exist would turn up as a file name in the dialog:
    // the dialog starts at home instead.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    auto dialog = std::make_unique<QFileDialog>(parent, request.title, folder);
    dialog->setAcceptMode(mode);
    // Opening accepts only a file that exists; saving must also accept a new name.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = QtFileFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        // The request counts filters from 1. Index 2 picks filters[1]; 0 or 1 picks the first, and
        // an index past the end falls back to the first as well.
        dialog->selectNameFilter(filters.value(std::max(0, request.filterIndex - 1), filters.first()));
    }
    if (mode == QFileDialog::AcceptSave && !request.confirmOverwrite)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    if (!name.isEmpty())
        dialog->selectFile(name);
    return dialog;
}

PressedButton QtHost::messageBox(const QString& text, MessageKind kind, MessageButtons buttons)
{
    QMessageBox box(iconOf(kind), QStringLiteral("Quillmark"), MessageBoxText(text), QMessageBox::NoButton, m_parent);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    switch (buttons) {
    case MessageButtons::Ok:
        // C++17 evaluates addButton before the arguments of setText, so the button already exists
        // when its standard text is read as the fallback.
        box.addButton(QMessageBox::Ok)->setText(dialogText(9, box.button(QMessageBox::Ok)->text()));
        break;
    case MessageButtons::OkCancel:
        box.addButton(QMessageBox::Ok)->setText(dialogText(9, box.button(QMessageBox::Ok)->text()));
        box.addButton(QMessageBox::Cancel)->setText(dialogText(1, box.button(QMessageBox::Cancel)->text()));
        break;
    case MessageButtons::YesNo: {
        // Yes and No take their texts from the captions section, unlike OK and Cancel, which use
        // numbered dialog texts. An empty caption keeps Qt's own text.
        const auto named = [this](const char* key, const QString& fallback) {
            const QString own = m_captions ? m_captions->text(QLatin1String(key)) : QString();
            return own.isEmpty() ? fallback : own;
        };
        box.addButton(QMessageBox::Yes)->setText(named("YesBtn", box.button(QMessageBox::Yes)->text()));
        box.addButton(QMessageBox::No)->setText(named("NoBtn", box.button(QMessageBox::No)->text()));
        break;
    }
    }
    const int pressed = box.exec();
    switch (pressed) {
    case QMessageBox::Ok:
        return PressedButton::Ok;
    case QMessageBox::Yes:
        return PressedButton::Yes;
    case QMessageBox::No:
        return PressedButton::No;
    default:
        // Closing the box counts as its negative answer.
        return buttons == MessageButtons::YesNo ? PressedButton::No
               : buttons == MessageButtons::Ok  ? PressedButton::Ok
                                                : PressedButton::Cancel;
    }
}

std::optional<FileChoice> QtHost::openFileDialog(const FileDialogRequest& request)
{
    return runFileDialog(m_parent, request, QFileDialog::AcceptOpen);
}

std::optional<FileChoice> QtHost::saveFileDialog(const FileDialogRequest& request)
{
    return runFileDialog(m_parent, request, QFileDialog::AcceptSave);
}

std::optional<quint32> QtHost::colourDialog(quint32 initial)
{
    // RGB colour values keep red in the low byte.
    const QColor start(static_cast<int>(initial & 0xFF), static_cast<int>((initial >> 8) & 0xFF),
                       static_cast<int>((initial >> 16) & 0xFF));
    const QColor chosen = QColorDialog::getColor(start, m_parent);
    if (!chosen.isValid())
        return std::nullopt;
    // Packs the colour in the same order as it came in: red 255, green 128, blue 0 gives
    // 0x000080FF. Alpha is not carried over.
    return static_cast<quint32>(chosen.red()) | (static_cast<quint32>(chosen.green()) << 8) |
           (static_cast<quint32>(chosen.blue()) << 16);
}

std::optional<QString> QtHost::inputDialog(const QString& title, const QString& prompt, const QString& initial)
{
    bool ok = false;
    // The flag tells a cancelled dialog from an empty text that was confirmed; only the first
    // gives no value.
    const QString text = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

void QtHost::openProgress(const QString& text, int maximum, std::function<void()> cancel)
{
    // A window from an earlier job is used again, hidden or not; start clears what that job left
    // in it. A new one is also built if the old parent took the window with it.
    if (!m_progress)
        m_progress = new ProgressWindow(m_parent);
    m_progress->start(QStringLiteral("  ") + dialogText(3, QStringLiteral("Progress")), text,
                      dialogText(1, QStringLiteral("Cancel")), maximum, std::move(cancel));
}

void QtHost::setProgressDetail(const QString& text)
{
    if (m_progress)
        m_progress->setDetail(text);
}

void QtHost::setProgressMaximum(int maximum)
{
    if (m_progress)
        m_progress->setMaximum(maximum);
}

void QtHost::setProgressValue(int value)
{
    if (m_progress)
        m_progress->setValue(value);
}

void QtHost::closeProgress()
{
    // Hiding keeps the window for the next job and lets this be called from its own Cancel
    // callback, whose click handler still uses the window afterwards.
    if (m_progress)
        m_progress->hide();
}

ProgressWindow* QtHost::progressWindow() const
{
    return m_progress;
}

bool QtHost::progressOpen() const
{
    return m_progress && m_progress->isVisible();
}

void QtHost::openUpdateWindow(const QString& title, bool shown, std::function<void()> cancel)
{
    // Each opening makes a new window. One left from before goes once control
    // is back in the event loop: its own button may be what runs now.
    if (m_update) {
        m_update->hide();
        m_update->deleteLater();
    }
    UpdateWindowTexts texts;
    texts.group = dialogText(18, QStringLiteral("Web update"));
    texts.names = {dialogText(11, QStringLiteral("Product")), dialogText(12, QStringLiteral("File name")),
                   dialogText(13, QStringLiteral("Your version")), dialogText(14, QStringLiteral("Version on offer"))};
    texts.start = dialogText(16, QStringLiteral("Download"));
    texts.cancel = dialogText(17, QStringLiteral("Cancel"));
    // The new window takes over m_update at once, so later setters reach it and not the old one,
    // which may still be waiting for its deletion.
    m_update = new UpdateWindow(title, texts, m_parent);
    m_update->onCancel = std::move(cancel);
    setUpdateWindowVisible(shown);
}

void QtHost::setUpdateWindowVisible(bool visible)
{
    if (!m_update)
        return;
    m_update->setVisible(visible);
    if (visible)
        m_update->raise();
}

void QtHost::setUpdateStartHandler(std::function<void()> start)
{
    // The handler belongs to the window, not to the host: set it after each openUpdateWindow, as a
    // new window starts without one and a call with no window is dropped.
    if (m_update)
        m_update->onStart = std::move(start);
}

void QtHost::setUpdateStartEnabled(bool enabled)
{
    if (m_update)
        m_update->startButton()->setEnabled(enabled);
}

void QtHost::setUpdateValues(const QStringList& fourValues)
{
    if (m_update)
        m_update->setValues(fourValues);
}

void QtHost::setUpdateStatus(const QString& line1, const QString& line2)
{
    if (m_update)
        m_update->setStatus(line1, line2);
}

void QtHost::setUpdateGauge(qint64 maximum, qint64 value)
{
    if (m_update)
        m_update->setGauge(maximum, value);
}

void QtHost::closeUpdateWindow()
{
    // The window is hidden, not deleted, so its Cancel callback may call this. The setters still
    // reach it until another opening replaces it.
    if (m_update)
        m_update->hide();
}

UpdateWindow* QtHost::updateWindow() const
{
    return m_update;
}

bool QtHost::startDetachedProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

void QtHost::endProgram()
{
    // Closing the parent lets its close handling run first. Without a parent window the event loop
    // is told to quit directly.
    if (m_parent)
        m_parent->close();
    else
        QCoreApplication::quit();
}

void QtHost::statusChanged(const QString& field, const QString& text)
{
    if (statusSink)
        statusSink(field, text);
}

void QtHost::showPicture(const QImage& picture)
{
    if (pictureSink)
        pictureSink(picture);
}

void QtHost::openWithDefaultProgram(const QString& path)
{
    // The process outlives this call, so m_openers owns it until one of the handlers below
    // schedules its deletion.
    auto* opener = new QProcess(&m_openers);
    opener->setProgram(m_opener);
    opener->setArguments({path});
    // Nobody reads the opener's output; sending it to the null device keeps it from piling up in
    // the process object's buffers.
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    // Runs inside a signal of the opener itself, so the object is deleted later and not on the
    // spot.
    const auto failed = [this, opener, path] {
        opener->deleteLater();
        const QString text = m_captions ? m_captions->text(QStringLiteral("OpenFailedMsg")) : QString();
        messageBox((text.isEmpty() ? QStringLiteral("No program on this computer could open %1") : text).arg(path),
                   MessageKind::Warning, MessageButtons::Ok);
    };
    // With m_openers as context, the connection ends when the host is destroyed, so the captured
    // host pointer is not used after that.
    QObject::connect(opener, &QProcess::finished, &m_openers, [opener, failed](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            failed();
        else
            opener->deleteLater();
    });
    // A program that cannot be started never emits finished, so it is caught here. A crash emits
    // both signals; taking only FailedToStart here keeps it to one warning.
    QObject::connect(opener, &QProcess::errorOccurred, &m_openers, [failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            failed();
    });
    // Started after both connections, so that an early failure is not missed.
    opener->start();
}

void QtHost::processMessages()
{
    // Pending clicks are handled inside this call, so a Cancel callback may run before it returns.
    // A job that calls it must expect its state to have changed.
    QCoreApplication::processEvents();
}

} // namespace qm
