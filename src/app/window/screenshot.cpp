/*
 * Turns environment variables into one unattended run: a delayed callback applies skin and
 * language, runs the requested stage, saves the pictures and ends the program. The pictures come
 * last so that they show the changes made before them.
 */
#include "app/window/screenshot.h"

#include "app/window/main_window.h"
#include "core/lang/language_menu.h"
#include "core/state/quillmark.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace qm {

void ScheduleScreenshotIfAsked(MainWindow& window)
{
    const QString path = qEnvironmentVariable("QUILLMARK_SCREENSHOT");
    if (path.isEmpty())
        return;
    // The delay lets the event loop show the window first. With `window` as context the callback
    // is dropped if the window is destroyed, and `path` is copied because this function has
    // returned by then.
    QTimer::singleShot(500, &window, [&window, path] {
        bool skinGiven = false;
        const int skin = qEnvironmentVariableIntValue("QUILLMARK_SCREENSHOT_SKIN", &skinGiven);
        if (skinGiven)
            window.selectSkin(skin);
        // A language by name ("Deutsch"), as its menu item chooses it.
        const QString language = qEnvironmentVariable("QUILLMARK_SCREENSHOT_LANGUAGE");
        if (!language.isEmpty())
            window.reloadLanguage(static_cast<int>(LanguageList(window.languagesFolder()).indexOf(language)));
        // "empty": the window as it starts, without a picture or a tool window;
        // "text": a picture made, then the Text page.
        const QString stage = qEnvironmentVariable("QUILLMARK_SCREENSHOT_STAGE");
        // Any stage but "empty", an unset one too, runs Start and opens a panel.
        if (stage != u"empty") {
            window.startCommand(nullptr);
            bool panelGiven = false;
            const int panel = qEnvironmentVariableIntValue("QUILLMARK_SCREENSHOT_PANEL", &panelGiven);
            window.changeTab(panelGiven ? static_cast<ToolPanel>(panel) : ToolPanel::Colours);
        }
        if (stage == u"text")
            if (QWidget* text = window.pageControl()->findChild<QWidget*>(QStringLiteral("TabTekst")))
                window.pageControl()->setCurrentWidget(text);
        // Handles pending layout and paint events before the window is grabbed.
        QApplication::processEvents();
        const bool saved = window.grab().save(path);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QString screenPath = path;
            screenPath.replace(QStringLiteral(".png"), QStringLiteral("-screen.png"));
            screen->grabWindow(0).save(screenPath);
        }
        window.close();
        // The exit code tells only of the window's picture: 0 when saved, 2 when not.
        QApplication::exit(saved ? 0 : 2);
    });
}

} // namespace qm
