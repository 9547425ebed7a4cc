#pragma once

// The main window: the column of topic buttons with Start, the page control
// (viewer, mask, text, video player), the menus and the status bar. It hosts
// the topic panels in one floating tool window and the preferences in the
// data window, and sees every key before the focused control.

#include "app/binding/control_binder.h"
#include "app/panels/tool_panels.h"
#include "app/window/widget_captions.h"
#include "core/lang/language_menu.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolBar;

namespace qm {

class Quillmark;
class QtHost;
class PanelWindow;
class ViewerPage;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window on a started state; the host's dialogs and status
    // fields are directed to it.
    MainWindow(Quillmark& q, QtHost& host, QWidget* parent = nullptr);
    ~MainWindow() override;

    // ChangeTab: shows a topic panel in the tool window (one panel at a time).
    void changeTab(ToolPanel panel);
    // ChangeData: shows the preferences panel in the data window.
    void changeData();
    PanelWindow* toolWindow() const { return m_toolWindow; }
    PanelWindow* dataWindow() const { return m_dataWindow; }
    bool toolWindowOpen() const { return m_toolWindowOpen; }

    // The Start command (StartBtn, Start1): runs the generation and fits the picture.
    void startCommand(Control* sender);
    // Opens a text file as "New text file" does after its dialog.
    void openTextFile(const QString& path);
    // A later start of the program: to the front, and open its text files.
    void activateFromSecondStart(const QStringList& files);
    // Gives the window skin `index` and keeps it for the settings file.
    void selectSkin(int index);
    // The shutdown steps, run once (also by a close).
    void shutDown();
    // Rebuilds the "Language" submenu from the language files.
    void buildLanguageMenu();
    // Chooses the item at `position` (from 0) of the "Language" submenu.
    void reloadLanguage(int position);

    ViewerPage* viewerPage() const { return m_viewerPage; }
    QTabWidget* pageControl() const { return m_pages; }
    class VideoPlayerPage* videoPage() const { return m_videoPage; }
    ControlBinder& binder() { return m_binder; }
    // Handles a key press or release as the window's key preview does; true when
    // the key ran a command (undo, open, print, save).
    bool formKeyDown(int key, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
    void formKeyUp();

    // --- Texts and icons ---------------------------------------------------------------
    // The texts of the widgets no control model carries (widget_captions.h).
    const WidgetCaptions& captions() const { return m_captions; }
    // Reads the current language's widget texts and gives them to every window.
    void retranslate();
    QToolBar* toolBar() const { return m_toolBar; }
    // The folder of the language files, whose names the "Language" submenu lists.
    QString languagesFolder() const;

    // --- The text editor and the print options (made hidden with this window) -------------
    class NotepadWindow* notepad() const { return m_notepad; }
    class PrintOptionsDialog* printOptions() const { return m_printOptions; }
    // PrintPicture: "Print picture" and Ctrl+P.
    void printPicture();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* buildTopicColumn();
    // Closes the tool window when it shows a panel of the layout not shown.
    void closePanelOfOtherLayout();
    QWidget* buildPages();
    void buildMenus();
    void buildToolBar();
    // Gives menus, tool bar and topic buttons their icons in the skin's colours.
    void applyIcons();
    void fillRecentTextMenu(QMenu* menu);
    void fillRecentExclusionMenu(QMenu* menu);
    void buildStatusBar();
    void attachCommands();
    // Takes back the handlers that call this window, so the state outlives it safely.
    void detachCommands();
    void showStatus(const QString& field, const QString& text);
    void showDate();
    void showStartupNotice();
    void showAbout();
    void chooseSkin();
    void contactUs();
    void openUrlCommand();
    void pageChanged(int index);
    QWidget* panelFor(ToolPanel panel);
    void openPanel(PanelWindow*& window, bool& open, ToolPanel panel, const QString& title);

    Quillmark& m_q;
    QtHost& m_host;
    ControlBinder m_binder;
    ViewerPage* m_viewerPage = nullptr;
    class VideoPlayerPage* m_videoPage = nullptr;
    QTabWidget* m_pages = nullptr;
    QWidget* m_parking = nullptr; // holds the panels no window shows (the hidden "Normal" tab)
    std::map<ToolPanel, QPointer<QWidget>> m_panels;
    PanelWindow* m_toolWindow = nullptr;
    PanelWindow* m_dataWindow = nullptr;
    bool m_toolWindowOpen = false;
    bool m_dataWindowOpen = false;
    std::map<QString, QLabel*> m_statusFields;
    QMenu* m_languageMenu = nullptr;
    std::vector<LanguageMenuItem> m_languages;
    QTimer* m_clock = nullptr;
    QTimer* m_updateTimer = nullptr; // UpdateTimer: the one update check after start-up
    bool m_activated = false;
    bool m_shutDown = false;
    bool m_erasingByShift = false; // Shift switched the mask pen to erasing
    WidgetCaptions m_captions;
    QToolBar* m_toolBar = nullptr;
    std::optional<ToolPanel> m_toolWindowPanel; // the panel the tool window shows
    class NotepadWindow* m_notepad = nullptr;
    class PrintOptionsDialog* m_printOptions = nullptr;
};

} // namespace qm
