// The menus of the main window. Each command is a menu item model of the
// core, so the language file can caption it and a project or the command line
// reaches the same command.

#include "app/window/main_window.h"

#include "core/lang/language_menu.h"
#include "core/project/recent_files.h"
#include "core/state/quillmark.h"
#include "core/text/exclusions.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace qm {

namespace {

QAction* addCommand(QMenu* menu, ControlBinder& binder, MenuItem& model, const QKeySequence& shortcut = {})
{
    auto* action = menu->addAction(QString());
    action->setObjectName(model.name());
    if (!shortcut.isEmpty()) {
        // The window's key preview runs the command; the menu only shows the keys.
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    binder.bind(action, model);
    return action;
}

} // namespace

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    Quillmark& q = m_q;

    QMenu* file = bar->addMenu(tr("&File"));
    addCommand(file, m_binder, q.NewTextFile);
    QMenu* recentTexts = file->addMenu(tr("Open text file"));
    recentTexts->setObjectName(QStringLiteral("Opentextfile1"));
    connect(recentTexts, &QMenu::aboutToShow, this, [this, recentTexts] { fillRecentTextMenu(recentTexts); });
    addCommand(file, m_binder, q.URL1);
    addCommand(file, m_binder, q.EditTextFile1);
    file->addSeparator();
    QMenu* recentExclusions = file->addMenu(tr("Open exclusion list"));
    recentExclusions->setObjectName(QStringLiteral("Openexclusionlist1"));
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
    addCommand(projects, m_binder, q.LoadProject1);
    addCommand(projects, m_binder, q.SaveProject1);

    QMenu* tools = bar->addMenu(tr("&Tools"));
    addCommand(tools, m_binder, q.Start1);
    addCommand(tools, m_binder, q.IncreaseAmount)->setCheckable(true);
    tools->addSeparator();
    addCommand(tools, m_binder, q.SuperBtn);
    addCommand(tools, m_binder, q.PrefsBtn);
    addCommand(tools, m_binder, q.Skin1);
    m_languageMenu = tools->addMenu(tr("Language"));
    m_languageMenu->setObjectName(QStringLiteral("Language1"));
    buildLanguageMenu();

    QMenu* windows = bar->addMenu(tr("&Windows"));
    for (MenuItem* item :
         {&q.Openmaskfolder1, &q.Opensavefolder1, &q.Opentextfolder1, &q.Openpicturefolder1, &q.Openprojectfolder1})
        addCommand(windows, m_binder, *item);

    QMenu* help = bar->addMenu(tr("&Help"));
    addCommand(help, m_binder, q.Help1, QKeySequence::HelpContents);
    addCommand(help, m_binder, q.Contactus1);
    addCommand(help, m_binder, q.Aboutus1);
}

void MainWindow::fillRecentTextMenu(QMenu* menu)
{
    menu->clear();
    auto* group = new QActionGroup(menu);
    const QStringList captions = RecentMenuCaptions(m_q.RecentTextFiles);
    for (int k = 0; k < captions.size(); ++k) {
        QAction* action = menu->addAction(captions[k]);
        action->setCheckable(true);
        action->setChecked(k == m_q.RecentTextInUse);
        action->setToolTip(m_q.RecentTextFiles[k]);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, k] { ReOpenTextFile(m_q, k); });
    }
    menu->setToolTipsVisible(true);
}

void MainWindow::fillRecentExclusionMenu(QMenu* menu)
{
    menu->clear();
    auto* group = new QActionGroup(menu);
    const QStringList captions = RecentMenuCaptions(m_q.RecentExclusionFiles);
    for (int k = 0; k < captions.size(); ++k) {
        QAction* action = menu->addAction(captions[k]);
        action->setCheckable(true);
        action->setChecked(m_q.ExclusionsActive && k == m_q.RecentExclusionInUse);
        action->setToolTip(m_q.RecentExclusionFiles[k]);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, k] {
            if (k >= m_q.RecentExclusionFiles.size())
                return;
            const QString path = m_q.RecentExclusionFiles[k];
            if (OpenExclusionFile(m_q, path))
                PushRecentExclusionFile(m_q, path);
        });
    }
    menu->setToolTipsVisible(true);
}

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

void MainWindow::reloadLanguage(int position)
{
    if (!ReloadLanguage(m_q, m_languages, position))
        return;
    const QList<QAction*> actions = m_languageMenu->actions();
    for (int i = 0; i < actions.size() && i < static_cast<int>(m_languages.size()); ++i)
        actions[i]->setChecked(m_languages[static_cast<size_t>(i)].checked);
}

} // namespace qm
