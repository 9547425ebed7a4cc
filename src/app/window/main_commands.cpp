// The commands of the main window: the topic panels in the tool and data
// windows, and the short shell commands (folders, help, contact, about, skin).

#include "app/host/qt_host.h"
#include "app/panels/panel_kit.h"
#include "app/viewer/viewer_actions.h"
#include "app/viewer/viewer_page.h"
#include "app/viewer/viewer_widget.h"
#include "app/window/main_window.h"
#include "app/window/panel_window.h"
#include "app/window/skins.h"
#include "app/window/small_windows.h"
#include "core/engine/generation_run.h"
#include "core/mask/mask_library.h"
#include "core/mask/picture_mask.h"
#include "core/output/video_maker.h"
#include "core/project/recent_files.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/exclusions.h"
#include "core/text/text_commands.h"
#include "core/text/text_reading.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

namespace qm {

namespace {

// The maker's help page and support address: settings of this installation.
const QString kHelpPage = QStringLiteral("https://quillmark.example.org/help");
const QString kSupportAddress = QStringLiteral("support@quillmark.example.org");

// Gives a command its handler unless the core already attached one.
void attachIfFree(MenuItem& item, Handler handler)
{
    // A handler that is already there stays, and the one passed in is dropped.
    if (!item.onClick)
        item.onClick = std::move(handler);
}

// An empty folder name, such as a setting that was not filled in, makes the command do nothing.
void openFolder(Quillmark& q, const QString& folder)
{
    if (!folder.isEmpty())
        q.host().openWithDefaultProgram(folder);
}

} // namespace

// Two kinds of handler are attached here. Those that capture this window are assigned outright,
// replacing what the core had, and detachCommands must take each of them back before the window
// goes. Those given through attachIfFree capture only the core object and may stay behind. A new
// handler that captures this window therefore needs its line in detachCommands too.
void MainWindow::attachCommands()
{
    // A reference to the core object itself, so the handlers that capture it by reference stay
    // valid after this method returns.
    Quillmark& q = m_q;
    q.StartBtn.onClick = [this](Control* s) { startCommand(s); };
    q.Start1.onClick = [this](Control* s) { startCommand(s); };
    for (const auto& [panel, model] :
         {std::pair{ToolPanel::Shape, &q.ShapeBtn}, std::pair{ToolPanel::Colours, &q.ColorBtn},
          std::pair{ToolPanel::Picture, &q.PictureBtn}, std::pair{ToolPanel::Video, &q.VideoBtn},
          std::pair{ToolPanel::Extra, &q.ExtraBtn}, std::pair{ToolPanel::Bended, &q.BendBtn}})
        model->onClick = [this, panel](Control*) { changeTab(panel); };
    // ChangeEduTab: the panels of the educational layout, in the same tool window.
    for (const auto& [panel, model] :
         {std::pair{ToolPanel::EduShape, &q.ShapeEduBtn}, std::pair{ToolPanel::EduColour, &q.ColorEduBtn},
          std::pair{ToolPanel::EduText, &q.TextEduBtn}})
        model->onClick = [this, panel](Control*) { changeTab(panel); };
    q.SuperBtn.onClick = [this](Control*) { changeTab(ToolPanel::Supersize); };
    q.PrefsBtn.onClick = [this](Control*) { changeData(); };
    q.Exit1.onClick = [this](Control*) { close(); };
    q.Skin1.onClick = [this](Control*) { chooseSkin(); };
    q.Aboutus1.onClick = [this](Control*) { showAbout(); };
    q.Contactus1.onClick = [this](Control*) { contactUs(); };
    q.URL1.onClick = [this](Control*) { openUrlCommand(); };
    attachIfFree(q.NewTextFile, [&q](Control*) { AddRecentTextFile(q); });
    attachIfFree(q.EditTextFile1, [&q](Control*) { EditTextFile(q); });
    attachIfFree(q.Newexclusionlist1, [&q](Control*) { NewExclusionFile(q); });
    attachIfFree(q.Discardexclusionlist1, [&q](Control*) { OffLoadExclusions(q); });
    attachIfFree(q.Openpicture1, [&q](Control*) { OpenPicture(q); });
    attachIfFree(q.Loadmask1, [&q](Control*) { LoadMaskCommand(q); });
    attachIfFree(q.Savevideo1, [&q](Control* s) { SaveVideoFile(q, s); });
    q.Printpicture1.onClick = [this](Control*) { printPicture(); };
    attachIfFree(q.Help1, [&q](Control*) { q.host().openWithDefaultProgram(kHelpPage); });
    attachIfFree(q.Openmaskfolder1, [&q](Control*) { openFolder(q, q.folders.MasksFolder); });
    attachIfFree(q.Opensavefolder1, [&q](Control*) {
        // QFileInfo turns an empty name into the current directory, so the next line tests the
        // file name and not this result. Before the first save the documents folder opens instead.
        const QString last = QFileInfo(q.SavePictureFileName).absolutePath();
        openFolder(q, q.SavePictureFileName.isEmpty() ? q.folders.MyDocumentsFolder : last);
    });
    attachIfFree(q.Opentextfolder1, [&q](Control*) { openFolder(q, q.folders.SourcesFolder); });
    attachIfFree(q.Openpicturefolder1, [&q](Control*) { openFolder(q, q.folders.PicturesFolder); });
    attachIfFree(q.Openprojectfolder1, [&q](Control*) { openFolder(q, q.folders.ProjectsFolder); });
}

// Undoes the part of attachCommands that refers to this window; the destructor calls it. The core
// outlives these handlers, and one left in place would call into a destroyed window. Both Start
// commands go back to the plain core call, without the page changes of startCommand, and the
// others become empty.
void MainWindow::detachCommands()
{
    Quillmark& q = m_q;
    q.StartBtn.onClick = [&q](Control* s) { Starting(q, s); };
    q.Start1.onClick = [&q](Control* s) { Starting(q, s); };
    for (Button* b : {&q.ShapeBtn, &q.ColorBtn, &q.PictureBtn, &q.VideoBtn, &q.ExtraBtn, &q.BendBtn, &q.ShapeEduBtn,
                      &q.ColorEduBtn, &q.TextEduBtn})
        b->onClick = nullptr;
    for (MenuItem* m :
         {&q.SuperBtn, &q.PrefsBtn, &q.Exit1, &q.Skin1, &q.Aboutus1, &q.Contactus1, &q.URL1, &q.Printpicture1})
        m->onClick = nullptr;
    q.ZoomBar.onChange = nullptr;
}

// Creates a panel the first time it is asked for and hands out the same widget afterwards, so its
// controls keep their state between showings. The slot is a QPointer: if the widget has been
// destroyed elsewhere it reads as null, and the panel is made again.
QWidget* MainWindow::panelFor(ToolPanel panel)
{
    QPointer<QWidget>& slot = m_panels[panel];
    if (!slot) {
        slot = createToolPanel(panel, m_q, m_binder, m_parking);
        // Its texts now, so that its size below is the size of its own language.
        m_captions.applyTree(slot);
    }
    return slot;
}

// Serves the tool window and the data window alike: window and open are references to the members
// of the one or the other, so assigning them here changes the main window's own state. The order
// matters: park the old panel, drop a closed window, measure the new panel, then create or reuse
// the window and show the panel in it.
void MainWindow::openPanel(PanelWindow*& window, bool& open, ToolPanel panel, const QString& title)
{
    // The panel the window shows goes back to its parking place first.
    if (window)
        window->takePanel(m_parking);
    // The panel has to be out of the window by now, because deleting a widget deletes its
    // children, and panelFor expects to use the panel again.
    if (window && !open) {
        // A closed window is not used again: the next command makes a new one.
        delete window;
        window = nullptr;
    }
    // expandedTo takes the larger value of each dimension separately: a design of 300 x 400 with
    // contents needing 340 x 380 gives 340 x 400.
    QWidget* content = panelFor(panel);
    // The design size, or more where the texts of the language need it.
    const QSize size = toolPanelInfo(panel).designSize.expandedTo(
        QSize(panelMinimumWidth(content), content->minimumSizeHint().height()));
    if (!window) {
        window = new PanelWindow(this);
        window->setObjectName(panel == ToolPanel::Preferences ? QStringLiteral("DataWindow")
                                                              : QStringLiteral("ToolWindow"));
        // The callback runs long after this call, so it keeps the address of the member behind the
        // reference. Clearing the flag only marks the window as closed; the next openPanel deletes
        // it.
        bool* flag = &open;
        window->onClosed = [flag] { *flag = false; };
        // Screen-centred, as the window is first shown.
        window->setFixedSize(size);
        // The difference of the two centres is the top left corner that puts the new window over
        // the middle of this one. It needs the final size, so setFixedSize comes first. A window
        // that is still open is not moved and stays where the user put it.
        window->move(geometry().center() - window->rect().center());
    }
    open = true;
    // Remembered so that retranslate can show the same panel again and closePanelOfOtherLayout can
    // tell which layout it belongs to. Preferences has a window of its own and must not overwrite
    // it.
    if (panel != ToolPanel::Preferences)
        m_toolWindowPanel = panel;
    window->showPanel(content, title, size);
}

// Finds the title for a panel and sends it to the right window. Supersize and Preferences take
// theirs from numbered texts of the language; the others use the caption of the command that opens
// them, so button and title agree in each language.
void MainWindow::changeTab(ToolPanel panel)
{
    QString title;
    switch (panel) {
    case ToolPanel::Supersize:
        title = m_q.lang.interface(245).trimmed();
        break;
    case ToolPanel::Preferences:
        title = m_q.lang.interface(162).trimmed();
        break;
    default: {
        // The lookup may find no control; the title then stays empty and the panel's own name
        // below takes its place, as it does for a blank language text.
        const Control* command = m_q.findControl(QString::fromLatin1(toolPanelInfo(panel).command));
        title = command ? widgetCaption(command->caption()) : QString();
    }
    }
    if (title.isEmpty())
        title = QString::fromLatin1(toolPanelInfo(panel).panel);
    if (panel == ToolPanel::Preferences) {
        openPanel(m_dataWindow, m_dataWindowOpen, panel, title);
        return;
    }
    openPanel(m_toolWindow, m_toolWindowOpen, panel, title);
}

void MainWindow::changeData()
{
    changeTab(ToolPanel::Preferences);
}

void MainWindow::selectSkin(int index)
{
    // An index outside the list, such as -1, changes nothing.
    if (index < 0 || index >= SkinNames().size())
        return;
    // The skin is applied before the icons are made, because applyIcons reads its ink from the
    // application palette.
    m_q.SkinIndex = index;
    ApplySkin(index);
    // Icons in the ink of the new skin.
    applyIcons();
    // The viewer shows an empty area in the new button face; the picture is
    // redrawn on demand.
    m_viewerPage->viewer()->setPicture(QImage());
}

void MainWindow::chooseSkin()
{
    const QString title = m_q.lang.interface(163).trimmed();
    SkinDialog dialog(title.isEmpty() ? QStringLiteral("Choose a skin") : title, SkinNames(), m_q.SkinIndex,
                      m_q.lang.temporary(9), m_q.lang.temporary(1), this);
    // exec waits for the answer; a cancelled dialog leaves the present skin untouched.
    if (dialog.exec() == QDialog::Accepted)
        selectSkin(dialog.chosenIndex());
}

void MainWindow::showAbout()
{
    // show returns at once, so the window cannot live on the stack. It deletes itself when closed,
    // or goes with this window as its child if it is still open then.
    auto* about = new AboutWindow(m_q.lang.messages(3), this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();
}

void MainWindow::showStartupNotice()
{
    auto* notice = new StartupNotice(m_q.lang.messages(29), m_q.lang.messages(30), m_q.lang.messages(31),
                                     m_q.lang.temporary(9), this);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    // showEvent opens the notice only while ShowAdmin is false, so ticking the box is what keeps
    // it away. The value is stored at each toggle, not when the notice closes.
    connect(notice->checkBox(), &QCheckBox::toggled, this, [this](bool on) { m_q.ShowAdmin = on; });
    notice->show();
}

// Asks first, then hands a prepared mail to the default mail program; nothing is sent from here.
void MainWindow::contactUs()
{
    const QString text = m_q.lang.messages(9) + QStringLiteral("\r\n") + m_q.lang.messages(8);
    if (MessageDlg(m_q, text, MessageKind::Information, MessageButtons::OkCancel) != PressedButton::Ok)
        return;
    QUrl mail(QStringLiteral("mailto:") + kSupportAddress);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), m_q.lang.messages(2));
    query.addQueryItem(QStringLiteral("body"), m_q.lang.messages(1));
    mail.setQuery(query);
    // The address must travel as one string, so the texts are percent-encoded: a space in the
    // subject becomes %20.
    m_q.host().openWithDefaultProgram(mail.toString(QUrl::FullyEncoded));
}

void MainWindow::openUrlCommand()
{
    // Takes a dialog text from the language file, or the English one where the file has none.
    const auto named = [this](const char* key, const char* fallback) {
        const QString text = m_captions.text(QLatin1String(key));
        return text.isEmpty() ? QString::fromLatin1(fallback) : text;
    };
    const auto address =
        m_q.host().inputDialog(named("URLDialog", "URL"), named("URLPrompt", "Web page:"), m_q.URL.text());
    // No answer, or one of spaces only, leaves the stored address and its check box as they were.
    if (!address || address->trimmed().isEmpty())
        return;
    // ReadURL is given only the core object, so the address has to be stored there before the
    // call.
    m_q.URL.setText(address->trimmed());
    m_q.URLBox.setChecked(true);
    ReadURL(m_q);
}

} // namespace qm
