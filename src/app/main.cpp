// The desktop program: one window on the program state. A second start hands
// its files to the running window and ends.

#include "app/host/qt_host.h"
#include "app/shell/single_instance.h"
#include "app/shell/window_startup.h"
#include "app/window/main_window.h"
#include "app/window/screenshot.h"
#include "core/net/internet_probe.h"
#include "core/state/quillmark.h"
#include "platform/large_page_heap.h"
#include "platform/script_fallback_warnings.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {

// How long the end of the program waits for an internet probe to finish.
constexpr int kProbeWaitAtEndMs = 1000;

QStringList commandLineFiles(const QStringList& arguments)
{
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments[i].startsWith(u'-'))
            files.append(QFileInfo(arguments[i]).absoluteFilePath());
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    qm::UseLargePagesForHeap();
    qm::QuietScriptFallbackWarnings();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmark"));
    QApplication::setOrganizationName(QStringLiteral("Vantor"));
    QApplication::setDesktopFileName(QStringLiteral("quillmark"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quillmark/quillmark.svg")));
    const QStringList files = commandLineFiles(QApplication::arguments());

    qm::SingleInstance instance(qm::SingleInstanceServerName());
    if (instance.handOver(files))
        return 0;

    qm::QtHost host;
    qm::Quillmark q(host);
    QString error;
    if (!qm::StartProgram(q, &error)) {
        QMessageBox::critical(nullptr, QStringLiteral("Quillmark"), qm::MessageBoxText(qm::StartupErrorText(error)));
        if (!error.isEmpty())
            qWarning("Quillmark: %s", qPrintable(error));
        return 1;
    }
    qm::MainWindow window(q, host);
    instance.listen();
    QObject::connect(&instance, &qm::SingleInstance::activated, &window, &qm::MainWindow::activateFromSecondStart);
    // A session that ends without closing the window still saves the settings.
    QObject::connect(&app, &QApplication::aboutToQuit, &window, &qm::MainWindow::shutDown);
    window.show();
    for (const QString& file : files)
        window.openTextFile(file);
    qm::ScheduleScreenshotIfAsked(window);
    const int code = QApplication::exec();
    // An internet probe still waiting for an answer runs in the web library,
    // which the clean-up at the program's end would tear down under it. The
    // settings are saved by now: if the probe is not done after a moment,
    // the program ends without that clean-up.
    if (!qm::WaitForInternetProbes(q, kProbeWaitAtEndMs)) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
