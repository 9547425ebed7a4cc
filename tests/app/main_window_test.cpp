// The main window on a started program: start-up and shutdown, the Start and
// Cancel commands, projects, languages, keys, skins and dropped files.

#include "app_fixture.h"

#include "app/host/progress_window.h"
#include "app/viewer/viewer_page.h"
#include "app/viewer/viewer_widget.h"
#include "app/window/skins.h"
#include "app/window/small_windows.h"
#include "core/mask/mask_library.h"
#include "core/project/project_file.h"
#include "platform/ini_file.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace qm::test {
namespace {

using MainWindowTest = AppFixture;

// Returns null when no push button has the name; the start-up test below checks the names that the
// other tests use unguarded.
QPushButton* buttonNamed(MainWindow& w, const char* name)
{
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
}

TEST_F(MainWindowTest, StartsWithItsPartsAndClosesCleanly)
{
    MainWindow& w = window();
    w.show();
    settle();
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Quillmark"))) << w.windowTitle().toStdString();
    EXPECT_GE(w.centralWidget()->width() + 0, 1000) << "client 1009 design pixels wide";
    for (const char* name : {"ShapeBtn", "ColorBtn", "PictureBtn", "VideoBtn", "ExtraBtn", "BendBtn", "StartBtn"})
        EXPECT_NE(buttonNamed(w, name), nullptr) << name;
    EXPECT_EQ(buttonNamed(w, "ShapeBtn")->text(), QStringLiteral("Shape"));
    QTabWidget* pages = w.pageControl();
    ASSERT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Viewer"));
    EXPECT_FALSE(pages->isTabVisible(3)) << "the video player tab is hidden at start";
    EXPECT_EQ(pages->currentIndex(), 0);
    auto* status = w.statusBar()->findChild<QLabel*>(QStringLiteral("StatusPanel"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), q().lang.interface(61)) << "Ready after start-up";
    EXPECT_TRUE(q().FirstActivationDone);
    EXPECT_FALSE(q().SourceLines.isEmpty())
        << "the first activation read the current text: " << host.messages.join(u'|').toStdString()
        << q().CurrentTextFile.toStdString();
    EXPECT_FALSE(w.statusBar()->findChild<QLabel*>(QStringLiteral("DatePanel"))->text().isEmpty()) << "the clock";

    // Shutdown: the settings are written, the temporary mask goes, the others stay.
    const QString onTheFly = OnTheFlyMaskPath(q());
    const QString ownMask = q().folders.MasksFolder + QStringLiteral("/o_mine.jpg");
    for (const QString& path : {onTheFly, ownMask}) {
        // One byte is enough, as only the presence of the two files is checked. QFile closes at
        // the end of each pass, so both are on disk before the window shuts down.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Set on the program directly and not through selectSkin, so only the writing at shutdown is
    // tested. The default of -1 in the read below tells an absent key from a stored value.
    q().SkinIndex = 4;
    EXPECT_TRUE(w.close());
    IniFile settings;
    ASSERT_TRUE(settings.load(q().folders.settingsFile()));
    EXPECT_EQ(settings.readInteger(QStringLiteral("Settings"), QStringLiteral("Skin"), -1), 4);
    EXPECT_FALSE(QFileInfo::exists(onTheFly));
    EXPECT_TRUE(QFileInfo::exists(ownMask));
}

TEST_F(MainWindowTest, StartShowsThePictureFittedInTheViewer)
{
    MainWindow& w = window();
    w.show();
    settle();
    buttonNamed(w, "StartBtn")->click();
    settle();
    ASSERT_TRUE(q().PictureReady);
    EXPECT_FALSE(q().RunInProgress);
    const QImage shown = w.viewerPage()->viewer()->picture();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), q().CanvasBitmap.size());
    // More than a fiftieth of the pixels must be inked: 14,000 for a picture of 1000 x 700.
    EXPECT_GT(InkPixels(shown), shown.width() * shown.height() / 50) << "words are drawn";
    EXPECT_GT(q().PlacedCount, 10);
    EXPECT_FALSE(host.progressOpen()) << "the progress window closes at the end";
    // The bar's model, the viewer and the label must agree: at 80 the viewer reports 80 percent
    // and the label reads 80%.
    const int bar = q().ZoomBar.position();
    EXPECT_EQ(w.viewerPage()->viewer()->zoomPercent(), bar);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("ZoomLbl"))->text(), QString::number(bar) + u'%');
    EXPECT_TRUE(q().SaveData.enabled()) << "the run enables Save raw data";

    // Start while a run is under way does nothing: the run goes on where it was.
    int before = -1;
    int after = -1;
    // Called from inside the run when it lets messages through, so the click enters the Start
    // command while the first call is still on the stack. `before` starts at -1 and is set at the
    // first hit, so the extra click happens only once.
    host.onProcessMessages = [&] {
        ProgressWindow* progress = host.progressWindow();
        if (before < 0 && progress && progress->isVisible() && progress->value() >= 8) {
            before = progress->value();
            buttonNamed(w, "StartBtn")->click();
            after = progress->value();
        }
    };
    buttonNamed(w, "StartBtn")->click();
    // The hook refers to locals of this test and must not outlive them.
    host.onProcessMessages = nullptr;
    // Shows that the hook did fire; without it, -1 on both sides would pass the next comparison.
    // Since click() returns only after the command has been handled, a nested run would show in
    // `after`.
    ASSERT_GE(before, 8);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(q().PictureReady);
}

TEST_F(MainWindowTest, CancelStopsAfterTheCurrentWordAndShowsTheWordsSoFar)
{
    MainWindow& w = window();
    w.show();
    settle();
    // The same seed before both runs makes them start from the same random numbers, so the smaller
    // count comes from the cancel and not from chance.
    q().rng.fixSeed(7);
    buttonNamed(w, "StartBtn")->click();
    const int full = q().PlacedCount;
    ASSERT_GT(full, 12);

    q().rng.fixSeed(7);
    host.onProcessMessages = [this] {
        ProgressWindow* progress = host.progressWindow();
        if (progress && progress->isVisible() && progress->value() >= 8)
            progress->cancelButton()->click();
    };
    buttonNamed(w, "StartBtn")->click();
    host.onProcessMessages = nullptr;
    EXPECT_LT(q().PlacedCount, full);
    EXPECT_GE(q().PlacedCount, 1);
    EXPECT_FALSE(q().ProgressRunning);
    EXPECT_FALSE(host.progressOpen());
    EXPECT_GT(InkPixels(w.viewerPage()->viewer()->picture()), 0) << "the words placed so far are shown";
}

TEST_F(MainWindowTest, ProjectLoadSetsTheWidgets)
{
    MainWindow& w = window();
    w.show();
    settle();
    // Values are set, saved and then changed to others, so a 33 after loading can only come from
    // the project.
    q().CBMetric.setItemIndex(1);
    q().AmountBar.setPosition(33);
    QString error;
    const QString project = q().folders.ProjectsFolder + QStringLiteral("/Tulips");
    // The path goes in without an extension; the file chosen further down is the same path with
    // .mpr, which WriteProject adds.
    ASSERT_TRUE(WriteProject(q(), project, &error)) << error.toStdString();
    q().CBMetric.setItemIndex(0);
    q().AmountBar.setPosition(50);

    // The answer is queued first, as the dialog asks for it while trigger() is still running.
    host.fileAnswers.push_back(FileChoice{project + QStringLiteral(".mpr"), 1});
    w.findChild<QAction*>(QStringLiteral("LoadProject1"))->trigger();
    settle();
    EXPECT_EQ(q().AmountBar.position(), 33);
    EXPECT_EQ(w.statusBar()->findChild<QLabel*>(QStringLiteral("projectPanel"))->text(), QStringLiteral("Tulips"));
    // Every bound widget follows its model, wherever it lies.
    for (auto* slider : w.findChildren<QAbstractSlider*>(QStringLiteral("AmountBar")))
        EXPECT_EQ(slider->value(), 33);
    auto* metric = w.statusBar()->findChild<QComboBox*>(QStringLiteral("CBMetric"));
    ASSERT_NE(metric, nullptr);
    EXPECT_EQ(metric->currentIndex(), q().CBMetric.itemIndex());
}

TEST_F(MainWindowTest, ALanguageChangeChangesTheCaptions)
{
    MainWindow& w = window();
    w.show();
    QMenu* languages = w.findChild<QMenu*>(QStringLiteral("Language1"));
    ASSERT_NE(languages, nullptr);
    // Entries carry a number in front, so the language is found by the end of its text. -1 stays
    // if there is none, and the assertion stops the test before it is used as an index.
    int deutsch = -1;
    const QList<QAction*> items = languages->actions();
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->text().endsWith(QStringLiteral("Deutsch")))
            deutsch = i;
    ASSERT_GE(deutsch, 0) << "Deutsch.lan is in the menu";
    EXPECT_TRUE(items[deutsch]->text().startsWith(QString::number(deutsch + 1) + QStringLiteral(".  ")));
    items[deutsch]->trigger();
    // No settling after trigger(): name, check mark and captions must have changed by the time it
    // returns.
    EXPECT_EQ(q().LanguageName, QStringLiteral("Deutsch"));
    EXPECT_TRUE(items[deutsch]->isChecked());
    EXPECT_EQ(buttonNamed(w, "ShapeBtn")->text(), QStringLiteral("Form"));
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("PrefsBtn"))->text(), QStringLiteral("Einstellungen"));
    EXPECT_TRUE(q().StartupFinished);
}

TEST_F(MainWindowTest, KeysSwitchTheViewerModes)
{
    MainWindow& w = window();
    w.show();
    settle();
    ViewerWidget* viewer = w.viewerPage()->viewer();
    // The window's key handler is called directly with the state of the modifiers during the
    // press, so no keyboard focus is involved.
    w.formKeyDown(Qt::Key_Control, Qt::ControlModifier, Qt::NoButton);
    EXPECT_TRUE(viewer->ctrlMode());
    EXPECT_EQ(viewer->dragMode(), QGraphicsView::RubberBandDrag);
    // formKeyUp takes no key: a release of whichever key ends the mode that formKeyDown began.
    w.formKeyUp();
    EXPECT_FALSE(viewer->ctrlMode());
    EXPECT_EQ(viewer->dragMode(), QGraphicsView::ScrollHandDrag);
    w.formKeyDown(Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier, Qt::NoButton);
    EXPECT_FALSE(viewer->ctrlMode()) << "Ctrl with Shift is not Ctrl alone";

    // Shift alone makes the mask pen erase while it is held.
    ASSERT_TRUE(q().CBPen.checked());
    w.formKeyDown(Qt::Key_Shift, Qt::ShiftModifier, Qt::NoButton);
    EXPECT_TRUE(q().CBErase.checked());
    w.formKeyUp();
    EXPECT_TRUE(q().CBPen.checked());

    // Ctrl+Z with nothing to undo does nothing, on either tab.
    host.messages.clear();
    w.formKeyDown(Qt::Key_Z, Qt::ControlModifier, Qt::NoButton);
    w.pageControl()->setCurrentIndex(1);
    w.formKeyDown(Qt::Key_Z, Qt::ControlModifier, Qt::NoButton);
    w.formKeyUp();
    w.pageControl()->setCurrentIndex(0);
    EXPECT_TRUE(host.messages.isEmpty());

    // Ctrl+S saves the picture (the dialog is cancelled here); Ctrl+Shift+S does nothing.
    buttonNamed(w, "StartBtn")->click();
    // Sends real key events to the window and so tests the way from Qt's event handling to the
    // command. sendEvent delivers at once and does not take ownership, so the events can live on
    // the stack.
    const auto sendKey = [&w](Qt::KeyboardModifiers modifiers) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_S, modifiers);
        QApplication::sendEvent(&w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_S, modifiers);
        QApplication::sendEvent(&w, &release);
    };
    host.fileDialogs = 0;
    sendKey(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(host.fileDialogs, 0);
    sendKey(Qt::ControlModifier);
    EXPECT_EQ(host.fileDialogs, 1) << "one dialog: the key is taken once on its way up";
    EXPECT_FALSE(viewer->ctrlMode()) << "a key release ends the mode";
}

TEST_F(MainWindowTest, SkinChangeGivesTheViewerTheNewFaceAndAnEmptyArea)
{
    MainWindow& w = window();
    w.show();
    settle();
    // A picture must be there first, or its disappearance with the new skin would prove nothing.
    buttonNamed(w, "StartBtn")->click();
    ASSERT_FALSE(w.viewerPage()->viewer()->picture().isNull());
    w.selectSkin(11);
    settle();
    EXPECT_EQ(q().SkinIndex, 11);
    EXPECT_EQ(QApplication::palette().color(QPalette::Button), SkinButtonFace(11));
    EXPECT_EQ(w.viewerPage()->viewer()->backgroundBrush().color(), SkinButtonFace(11));
    EXPECT_TRUE(w.viewerPage()->viewer()->picture().isNull());
    ASSERT_EQ(SkinNames().size(), 13);
    EXPECT_EQ(SkinNames().first(), QStringLiteral("Snow Leopard"));
    // The palette belongs to the application and outlives this window, so skin 0 is put back for
    // the tests that follow.
    w.selectSkin(0);
}

TEST_F(MainWindowTest, ADroppedTextFileIsOpenedAsANewTextFile)
{
    MainWindow& w = window();
    w.show();
    settle();
    const QString text = dir.filePath(QStringLiteral("tulips.txt"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("tulips tulips tulips bloom\r\nin spring tulips bloom\r\nred tulips\r\n");
    // Closed before the drop, so that the buffered bytes are on disk when the program reads the
    // text.
    f.close();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(text)});
    // A drop goes to the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The event starts out ignored, so it counts as accepted only if a handler accepted it.
    QApplication::sendEvent(&w, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    EXPECT_EQ(q().CurrentTextFile.toStdString(), text.toStdString()) << host.messages.join(u'|').toStdString();
    EXPECT_EQ(q().RecentTextFiles.value(0), text);
    EXPECT_TRUE(q().SourceLines.join(u' ').contains(QStringLiteral("tulips")));
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

using StartupNoticeTest = AppFixture;

TEST_F(StartupNoticeTest, ShownUntilTickedAndKeptInTheSettings)
{
    q().ShowAdmin = false;
    MainWindow& w = window();
    w.show();
    settle();
    auto* notice = w.findChild<StartupNotice*>();
    ASSERT_NE(notice, nullptr) << "the notice comes while ShowAdmin is off";
    EXPECT_TRUE(notice->isVisible());
    // Three clicks in all: on, off and on again, each carried over to ShowAdmin at once. The last
    // one leaves it on, and close() stores it.
    notice->checkBox()->click();
    EXPECT_TRUE(q().ShowAdmin);
    notice->checkBox()->click();
    EXPECT_FALSE(q().ShowAdmin) << "unticking before OK brings the notice again next time";
    notice->checkBox()->click();
    w.close();
    IniFile settings;
    ASSERT_TRUE(settings.load(q().folders.settingsFile()));
    // The default is false, so an absent key cannot pass for a stored tick.
    EXPECT_TRUE(settings.readBool(QStringLiteral("Settings"), QStringLiteral("ShowAdmin"), false));
}

} // namespace
} // namespace qm::test
