#include "app/window/screenshot.h"

#include "app/window/main_window.h"
#include "core/state/quillmark.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace qm {

void ScheduleScreenshotIfAsked(MainWindow& window)
{
    const QString path = qEnvironmentVariable("QUILLMARK_SCREENSHOT");
    if (path.isEmpty())
        return;
    QTimer::singleShot(500, &window, [&window, path] {
        bool skinGiven = false;
        const int skin = qEnvironmentVariableIntValue("QUILLMARK_SCREENSHOT_SKIN", &skinGiven);
        if (skinGiven)
            window.selectSkin(skin);
        // "empty": the window as it starts, without a picture or a tool window.
        if (qEnvironmentVariable("QUILLMARK_SCREENSHOT_STAGE") != u"empty") {
            window.startCommand(nullptr);
            window.changeTab(ToolPanel::Colours);
        }
        QApplication::processEvents();
        const bool saved = window.grab().save(path);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QString screenPath = path;
            screenPath.replace(QStringLiteral(".png"), QStringLiteral("-screen.png"));
            screen->grabWindow(0).save(screenPath);
        }
        window.close();
        QApplication::exit(saved ? 0 : 2);
    });
}

} // namespace qm
