// The menus of the main window. Each command is a menu item model of the
// core, so the language file can caption it and a project or the command line
// reaches the same command.

#include "app/window/main_window.h"

#include "app/shell/app_icons.h"
#include "core/lang/language_file.h"
#include "core/lang/language_menu.h"
#include "core/project/recent_files.h"
#include "core/state/quillmark.h"
#include "core/text/exclusions.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace qm {

namespace {

// Adds one menu entry for a command model. The entry starts without text and is tied to its model
// by the binder. It carries the model's name as object name, by which buildToolBar and applyIcons
// find it again, so a renamed model needs the same change in their tables.
QAction* addCommand(QMenu* menu, ControlBinder& binder, MenuItem& model, const QKeySequence& shortcut = {})
{
    auto* action = menu->addAction(QString());
    action->setObjectName(model.name());
    if (!shortcut.isEmpty()) {
        // The window's key preview runs the command; the menu only shows the keys.
        action->setShortcut(shortcut);
        // With the default window-wide context Qt would trigger the action itself instead of
        // leaving the key press to formKeyDown.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    binder.bind(action, model);
    return action;
}

} // namespace

// Runs before buildToolBar and applyIcons, which look up the actions made here by name. Entries
// appear in the order of the calls. Submenus that are not commands themselves get their object
// names by hand, for the same lookup.
void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    Quillmark& q = m_q;

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    addCommand(file, m_binder, q.NewTextFile);
    QMenu* recentTexts = file->addMenu(tr("Open text file"));
    recentTexts->setObjectName(QStringLiteral("Opentextfile1"));
    // Filled each time it is about to open, so it shows the recent files as they are at that
    // moment and needs no update when the list changes.
    connect(recentTexts, &QMenu::aboutToShow, this, [this, recentTexts] { fillRecentTextMenu(recentTexts); });
    addCommand(file, m_binder, q.URL1);
    addCommand(file, m_binder, q.EditTextFile1);
    QAction* n1 = file->addSeparator();
    QMenu* recentExclusions = file->addMenu(tr("Open exclusion list"));
    recentExclusions->setObjectName(QStringLiteral("Openexclusionlist1"));
    // The educational layout hides the exclusion commands with their separator.
    m_binder.onChange(q.N1, n1, [n1, &q] { n1->setVisible(q.N1.visible()); });
    // The entry of a submenu in its parent is its menuAction. Calling setVisible on the menu
    // itself would pop it up or close it instead of hiding the entry.
    m_binder.onChange(q.Openexclusionlist1, recentExclusions, [recentExclusions, &q] {
        recentExclusions->menuAction()->setVisible(q.Openexclusionlist1.visible());
    });
    connect(recentExclusions, &QMenu::aboutToShow, this,
            [this, recentExclusions] { fillRecentExclusionMenu(recentExclusions); });
    addCommand(file, m_binder, q.Newexclusionlist1);
    addCommand(file, m_binder, q.Discardexclusionlist1);
    file->addSeparator();
    addCommand(file, m_binder, q.Openpicture1, QKeySequence(Qt::CTRL | Qt::Key_O));
    addCommand(file, m_binder, q.Loadmask1);
    addCommand(file, m_binder, q.OpenLayerMask);
    addCommand(file, m_binder, q.CloseLayerMask);
    addCommand(file, m_binder, q.Resetmask1);
    file->addSeparator();
    addCommand(file, m_binder, q.Savepicture1, QKeySequence(Qt::CTRL | Qt::Key_S));
    addCommand(file, m_binder, q.Savemask1);
    addCommand(file, m_binder, q.Saveasmetafile1);
    addCommand(file, m_binder, q.SaveasPDF1);
    addCommand(file, m_binder, q.SaveasSVG1);
    addCommand(file, m_binder, q.SaveData);
    addCommand(file, m_binder, q.Savevideo1);
    file->addSeparator();
    addCommand(file, m_binder, q.Printpicture1, QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    addCommand(file, m_binder, q.Exit1);

    QMenu* projects = bar->addMenu(tr("&Projects"));
    projects->setObjectName(QStringLiteral("ProjectsMenu"));
    addCommand(projects, m_binder, q.LoadProject1);
    addCommand(projects, m_binder, q.SaveProject1);

    QMenu* tools = bar->addMenu(tr("&Tools"));
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    addCommand(tools, m_binder, q.Start1);
    addCommand(tools, m_binder, q.IncreaseAmount)->setCheckable(true);
    tools->addSeparator();
    addCommand(tools, m_binder, q.SuperBtn);
    addCommand(tools, m_binder, q.PrefsBtn);
    addCommand(tools, m_binder, q.Skin1);
    addCommand(tools, m_binder, q.Webupdate1);
    // The member must be set before buildLanguageMenu, which fills the menu it points to.
    m_languageMenu = tools->addMenu(tr("Language"));
    m_languageMenu->setObjectName(QStringLiteral("Language1"));
    buildLanguageMenu();

    QMenu* windows = bar->addMenu(tr("&Windows"));
    windows->setObjectName(QStringLiteral("WindowsMenu"));
    for (MenuItem* item :
         {&q.Openmaskfolder1, &q.Opensavefolder1, &q.Opentextfolder1, &q.Openpicturefolder1, &q.Openprojectfolder1})
        addCommand(windows, m_binder, *item);

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    addCommand(help, m_binder, q.Help1, QKeySequence::HelpContents);
    addCommand(help, m_binder, q.Contactus1);
    addCommand(help, m_binder, q.Aboutus1);
}

// Rebuilds the list from the recent text files. Caption k, file k and the index given to
// ReOpenTextFile all mean the same entry, so the captions must stay in the order of the files.
void MainWindow::fillRecentTextMenu(QMenu* menu)
{
    menu->clear();
    // The group makes the ticks exclusive, so one file at most is marked as in use.
    auto* group = new QActionGroup(menu);
    const QStringList captions = RecentMenuCaptions(m_q.RecentTextFiles);
    for (int k = 0; k < captions.size(); ++k) {
        QAction* action = menu->addAction(captions[k]);
        action->setCheckable(true);
        action->setChecked(k == m_q.RecentTextInUse);
        action->setToolTip(m_q.RecentTextFiles[k]);
        group->addAction(action);
        // The position is captured by value. It still fits the list when the entry is chosen,
        // because the menu is filled anew at each opening.
        connect(action, &QAction::triggered, this, [this, k] { ReOpenTextFile(m_q, k); });
    }
    menu->setToolTipsVisible(true);
}

// Works as fillRecentTextMenu does, but the entry opens the list by its path and moves it up among
// the recent files only if that succeeded.
void MainWindow::fillRecentExclusionMenu(QMenu* menu)
{
    menu->clear();
    auto* group = new QActionGroup(menu);
    const QStringList captions = RecentMenuCaptions(m_q.RecentExclusionFiles);
    for (int k = 0; k < captions.size(); ++k) {
        QAction* action = menu->addAction(captions[k]);
        action->setCheckable(true);
        // The index in use may still point to an entry when no exclusions are active, so both are
        // tested; otherwise a discarded list would keep its tick.
        action->setChecked(m_q.ExclusionsActive && k == m_q.RecentExclusionInUse);
        action->setToolTip(m_q.RecentExclusionFiles[k]);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, k] {
            // Guards the index in case the list has become shorter since the menu was filled.
            if (k >= m_q.RecentExclusionFiles.size())
                return;
            // A copy, because PushRecentExclusionFile changes the very list this path comes from.
            const QString path = m_q.RecentExclusionFiles[k];
            if (OpenExclusionFile(m_q, path))
                PushRecentExclusionFile(m_q, path);
        });
    }
    menu->setToolTipsVisible(true);
}

// Fills the menu from the languages the core reports. Menu entry i and m_languages[i] belong
// together: the handler passes i on as the position, and reloadLanguage sets the ticks by the same
// index. Nothing else may be added to this menu ahead of them.
void MainWindow::buildLanguageMenu()
{
    m_languageMenu->clear();
    m_languages = BuildLanguageMenu(m_q);
    auto* group = new QActionGroup(m_languageMenu);
    for (int i = 0; i < static_cast<int>(m_languages.size()); ++i) {
        QAction* action = m_languageMenu->addAction(m_languages[static_cast<size_t>(i)].caption);
        action->setCheckable(true);
        action->setChecked(m_languages[static_cast<size_t>(i)].checked);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, i] { reloadLanguage(i); });
    }
}

// Switches to the language at a menu position. If the core refuses it, the ticks and texts are not
// touched here.
void MainWindow::reloadLanguage(int position)
{
    if (!ReloadLanguage(m_q, m_languages, position))
        return;
    // The ticks are set on the existing actions instead of rebuilding the menu: this runs inside
    // the triggered signal of one of them, and clear would delete that action while it is still in
    // use.
    const QList<QAction*> actions = m_languageMenu->actions();
    for (int i = 0; i < actions.size() && i < static_cast<int>(m_languages.size()); ++i)
        actions[i]->setChecked(m_languages[static_cast<size_t>(i)].checked);
    retranslate();
}

QString MainWindow::languagesFolder() const
{
    return m_q.folders.LanguagesFolder;
}

// Puts the present language on the screen. The captions are loaded first, since applyTree and the
// panel titles below take their texts from the new language.
void MainWindow::retranslate()
{
    m_captions.load(LanguageFilePath(m_q));
    // Every window of the program: this one with its parked panels and child
    // windows, and any top-level window another part of the program made.
    m_captions.applyTree(this);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && !isAncestorOf(window))
            m_captions.applyTree(window);
    // An open tool or data window takes the title of its panel in the new language.
    if (m_toolWindow && m_toolWindowOpen && m_toolWindowPanel)
        changeTab(*m_toolWindowPanel);
    // Showing the panel again through openPanel renews the title and also measures the panel anew,
    // as longer texts may need a wider window. The open flag is tested because the call would
    // otherwise bring back a window the user has closed.
    if (m_dataWindow && m_dataWindowOpen)
        changeData();
}

} // namespace qm

// --- Tool bar and icons ---------------------------------------------------------------

namespace qm {

namespace {

// The menu and tool bar commands and their Adwaita icons (src/app/icons/adwaita).
const struct {
    // Has to match the object name exactly; applyIcons passes over a name it cannot find.
    const char* command; // object name of the action, or of the submenu
    const char* icon;
} kCommandIcons[] = {
    {"NewTextFile", "document-new"},
    {"Opentextfile1", "document-open-recent"},
    {"URL1", "insert-link"},
    {"EditTextFile1", "document-edit"},
    {"Openexclusionlist1", "view-list"},
    {"Newexclusionlist1", "list-add"},
    {"Discardexclusionlist1", "list-remove-all"},
    {"Openpicture1", "image-x-generic"},
    {"Resetmask1", "view-refresh"},
    {"CloseLayerMask", "list-remove-all"},
    {"Savepicture1", "document-save"},
    {"Saveasmetafile1", "x-office-drawing"},
    {"SaveasPDF1", "x-office-document"},
    {"SaveasSVG1", "x-office-drawing"},
    {"SaveData", "package-x-generic"},
    {"Savevideo1", "video-x-generic"},
    {"Printpicture1", "document-print"},
    {"Exit1", "application-exit"},
    {"LoadProject1", "document-open"},
    {"SaveProject1", "document-save-as"},
    {"Start1", "media-playback-start"},
    {"IncreaseAmount", "value-increase"},
    {"SuperBtn", "text-x-generic"},
    {"PrefsBtn", "preferences-system"},
    {"Skin1", "color-select"},
    {"Webupdate1", "folder-download"},
    {"Language1", "font-select"},
    {"Openmaskfolder1", "folder"},
    {"Opensavefolder1", "folder-download"},
    {"Opentextfolder1", "folder-documents"},
    {"Openpicturefolder1", "folder-pictures"},
    {"Openprojectfolder1", "folder-templates"},
    {"Help1", "help-contents"},
    {"Contactus1", "mail-send"},
    {"Aboutus1", "help-about"},
};

// Commands drawn for the program itself rather than taken from the theme.
const struct {
    // Object name of a menu action, of buttons in the window, or of both.
    const char* command;
    const char* icon;
} kOwnIcons[] = {
    {"Loadmask1", "mask"},   {"Savemask1", "mask"},     {"OpenLayerMask", "mask"}, {"ShapeBtn", "shape"},
    {"ColorBtn", "colours"}, {"PictureBtn", "picture"}, {"VideoBtn", "video"},     {"ExtraBtn", "extra"},
    {"BendBtn", "curves"},   {"StartBtn", "start"},
    // The educational column.
    {"ShapeEduBtn", "shape"}, {"ColorEduBtn", "colours"},
    {"TextEduBtn", "extra"},  {"EduSaveMaskBtn", "mask"},
};

} // namespace

// Puts the menu's own actions on the bar instead of making new ones, so text, icon, state and
// handler are shared and the icons set later by applyIcons appear here as well. The menus must
// exist by now.
void MainWindow::buildToolBar()
{
    // The commands a picture needs most, in the order of making one.
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(22, 22));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // QMainWindow lists this action in its context menu; hidden, it gives the user no way to
    // switch the bar off there.
    m_toolBar->toggleViewAction()->setVisible(false);
    // An empty name stands for a separator.
    for (const char* name : {"NewTextFile", "LoadProject1", "SaveProject1", "", "Openpicture1", "Loadmask1", "",
                             "Savepicture1", "Printpicture1", "", "Start1"}) {
        if (!*name) {
            m_toolBar->addSeparator();
            continue;
        }
        // A name without an action in the menus is left out.
        if (QAction* action = menuBar()->findChild<QAction*>(QString::fromLatin1(name)))
            m_toolBar->addAction(action);
    }
}

// Sets the icons of menus, tool bar and buttons. It can be repeated at will, since each call
// replaces the former icons; the constructor calls it once the widgets exist, and selectSkin after
// a change of skin.
void MainWindow::applyIcons()
{
    // Theme icons are drawn in the text colour of buttons, so they have to be made again when the
    // palette changes. The program's own icons below take no ink.
    const QColor ink = QApplication::palette().color(QPalette::ButtonText);
    for (const auto& entry : kCommandIcons) {
        const QString name = QString::fromLatin1(entry.command);
        const QIcon icon = ThemeIcon(QString::fromLatin1(entry.icon), ink);
        // Submenus such as Opentextfile1 and Language1 carry the name on the QMenu and not on an
        // action, so they are looked up second.
        if (QAction* action = menuBar()->findChild<QAction*>(name))
            action->setIcon(icon);
        else if (QMenu* menu = menuBar()->findChild<QMenu*>(name))
            menu->setIcon(icon);
    }
    for (const auto& entry : kOwnIcons) {
        const QString name = QString::fromLatin1(entry.command);
        const QIcon icon = OwnIcon(QString::fromLatin1(entry.icon));
        if (QAction* action = menuBar()->findChild<QAction*>(name))
            action->setIcon(icon);
        // No else here: the same name may belong to a menu action and to a button. The search
        // covers the whole window and takes each button found, not just the first.
        for (QAbstractButton* button : findChildren<QAbstractButton*>(name)) {
            button->setIcon(icon);
            button->setIconSize(QSize(24, 24));
        }
    }
}

} // namespace qm
