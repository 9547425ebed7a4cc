// Faults found on a first walk through the window: keys that acted twice, the
// picture that stayed behind the Text page, a command-line text counted twice,
// the program icon, the time left of a new run, file dialogs on missing
// folders, the zoom's anchor, the skin list, silent folder commands and icons.

#include "app_fixture.h"

#include "app/host/progress_window.h"
#include "app/shell/app_icons.h"
#include "app/viewer/viewer_page.h"
#include "app/viewer/viewer_widget.h"
#include "app/window/small_windows.h"
#include "core/engine/selection_fill.h"
#include "core/shell/messages.h"
#include "core/shell/status_clock.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace qm::test {
namespace {

using WindowItemsTest = AppFixture;

QString writeText(const QTemporaryDir& dir, const char* name, const QByteArray& text)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

// Ctrl+O and Ctrl+S go through Qt's shortcut map and the window's key preview,
// as a person's keys do: each opens one dialog. A real dialog takes the focus
// while it is open, so the key travels on up through a window without focus.
TEST_F(WindowItemsTest, CtrlOAndCtrlSRunTheirCommandOnce)
{
    MainWindow& w = window();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    settle();
    host.onDialog = [] {
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
    };
    for (QWidget* target : {static_cast<QWidget*>(w.findChild<QPushButton*>(QStringLiteral("StartBtn"))),
                            static_cast<QWidget*>(w.viewerPage()->viewer())}) {
        for (const Qt::Key key : {Qt::Key_O, Qt::Key_S}) {
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            target->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), target);
            host.fileDialogs = 0;
            QTest::keyClick(target, key, Qt::ControlModifier);
            settle();
            EXPECT_EQ(host.fileDialogs, 1) << "Ctrl+" << char(key) << " on " << target->objectName().toStdString();
        }
    }
    // The menu still shows the keys of its commands.
    QAction* save = w.findChild<QAction*>(QStringLiteral("Savepicture1"));
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->text().contains(QStringLiteral("Ctrl+S")) ||
                save->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S));
}

// Ctrl+Z after a filled selection, with the undo confirmation on: one question.
TEST_F(WindowItemsTest, CtrlZAsksItsUndoQuestionOnce)
{
    MainWindow& w = window();
    w.show();
    w.findChild<QPushButton*>(QStringLiteral("StartBtn"))->click();
    settle();
    ASSERT_TRUE(q().PictureReady);
    ASSERT_EQ(FillSelectionWithWord(q(), QRect(20, 20, 220, 70)), FillResult::Filled);
    ASSERT_TRUE(q().ViewerUndo.valid);
    q().CBConfirmUndo.setChecked(true);
    // The run's progress window is done; the main window takes the keys.
    delete host.progressWindow();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ViewerWidget* viewer = w.viewerPage()->viewer();
    viewer->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), viewer);
    host.onDialog = [] {
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
    };
    host.messages.clear();
    host.answers.push_back(PressedButton::No);
    host.answers.push_back(PressedButton::No);
    QTest::keyClick(viewer, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(host.messages.size(), 1) << host.messages.join(u'|').toStdString();
    EXPECT_TRUE(q().ViewerUndo.valid) << "No keeps the word";
}

TEST_F(WindowItemsTest, StartOnTheTextPageBringsThePictureForward)
{
    MainWindow& w = window();
    w.show();
    settle();
    QWidget* textPage = w.pageControl()->findChild<QWidget*>(QStringLiteral("TabTekst"));
    ASSERT_NE(textPage, nullptr);
    w.pageControl()->setCurrentWidget(textPage);
    w.findChild<QPushButton*>(QStringLiteral("StartBtn"))->click();
    settle();
    ASSERT_TRUE(q().PictureReady);
    EXPECT_EQ(w.pageControl()->currentWidget(), w.viewerPage());
}

// main() shows the window and then opens the files of its command line; the
// first activation comes after that.
TEST_F(WindowItemsTest, ATextFileOnTheCommandLineIsCountedOnce)
{
    const QString text = writeText(dir, "tulips.txt", "tulips tulips bloom\r\nred tulips\r\n");
    MainWindow& w = window();
    w.show();
    w.openTextFile(text);
    settle();
    EXPECT_EQ(q().CurrentTextFile, text);
    ASSERT_EQ(q().UniqueWordCount, 3) << q().FrequencyList.join(u'|').toStdString();
    ASSERT_EQ(q().FreqGrid.rowCount(), 4);
    QStringList rows;
    for (int r = 1; r < q().FreqGrid.rowCount(); ++r)
        rows.append(q().FreqGrid.cell(1, r) + u'=' + q().FreqGrid.cell(3, r));
    rows.sort();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("bloom=1"), QStringLiteral("red=1"), QStringLiteral("tulips=3")}));
}

TEST_F(WindowItemsTest, TheProgramIconIsCompiledIn)
{
    MainWindow& w = window();
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/quillmark/quillmark.svg")));
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_GT(InkPixels(w.windowIcon().pixmap(32, 32).toImage()), 100);
}

// A run 71 s after the last one: its gauge stands at 2 of 50 before the words
// start. The old start time must not give 28 minutes left.
TEST_F(WindowItemsTest, TheTimeLeftOfANewJobDoesNotCountFromTheLastRun)
{
    window();
    q().RunStartTime = QDateTime::currentDateTime().addSecs(-71);
    q().StatusPanel.setText(QStringLiteral(" Ready"));
    OpenProgress(q(), QStringLiteral("Creating your Tagloom"), 50);
    ShowDate(q(), 2, 50);
    EXPECT_EQ(q().StatusPanel.text(), QStringLiteral(" Ready"));
    // Once the words started, the time left counts from then.
    q().RunStartTime = QDateTime::currentDateTime().addMSecs(-1000);
    ShowDate(q(), 10, 50);
    EXPECT_EQ(q().StatusPanel.text(), QStringLiteral(" 00:04"));
    CloseProgress(q());
    q().ProgressRunning = false;
}

TEST_F(WindowItemsTest, AFileDialogOnAMissingFolderStartsAtHomeWithoutAName)
{
    struct Case {
        QString folder;
        QString name;
        QString expectFolder;
        QString expectName;
    };
    const QString existing = dir.path();
    const QString missing = dir.filePath(QStringLiteral("Documents"));
    const Case cases[] = {
        {missing, QString(), QDir::homePath(), QString()},
        {existing, QString(), existing, QString()},
        {existing, QStringLiteral("tulips.png"), existing, QStringLiteral("tulips.png")},
        {missing, QStringLiteral("tulips.png"), QDir::homePath(), QStringLiteral("tulips.png")},
    };
    for (const Case& c : cases) {
        FileDialogRequest request;
        request.initialFolder = c.folder;
        request.fileName = c.name;
        request.filter = QStringLiteral("PNG (*.png)|*.png");
        const auto dialog = MakeFileDialog(nullptr, request, QFileDialog::AcceptSave);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(c.expectFolder).canonicalPath())
            << c.folder.toStdString();
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameEdit, nullptr);
        EXPECT_EQ(nameEdit->text(), c.expectName) << c.folder.toStdString();
    }
}

TEST_F(WindowItemsTest, OneAndTwoTimesKeepTheCentreOfThePicture)
{
    MainWindow& w = window();
    w.resize(1100, 800);
    w.show();
    settle();
    QImage picture(2000, 1500, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ViewerWidget* viewer = w.viewerPage()->viewer();
    w.viewerPage()->showPicture(picture);
    settle();
    for (const char* button : {"ZoomBtn1", "ZoomBtn2", "ZoomBtn0", "ZoomBtn2"}) {
        w.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        settle();
        const QPointF centre = viewer->mapToScene(viewer->viewport()->rect().center());
        EXPECT_NEAR(centre.x(), 1000, 10) << button;
        EXPECT_NEAR(centre.y(), 750, 10) << button;
    }
}

TEST_F(WindowItemsTest, AClickInTheSkinListPicksTheEntryUnderThePointer)
{
    SkinDialog dialog(
        QStringLiteral("Choose a skin"),
        {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")}, 0,
        QStringLiteral("OK"), QStringLiteral("Cancel"));
    dialog.show();
    settle();
    for (const int row : {3, 1, 4}) {
        QListWidget* list = dialog.list();
        const QRect cell = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        EXPECT_EQ(dialog.chosenIndex(), row);
    }
}

// A host whose dialogs answer themselves; its opener is a program that fails.
class OpenerHost : public QtHost {
public:
    QStringList messages;
    PressedButton messageBox(const QString& text, MessageKind, MessageButtons) override
    {
        messages.append(text);
        return PressedButton::Ok;
    }
};

TEST(OpenWithDefaultProgram, AnOpenerThatFailsOrIsMissingIsReported)
{
    for (const char* opener : {"false", "quillmark-no-such-opener"}) {
        OpenerHost host;
        host.setOpener(QString::fromLatin1(opener));
        host.openWithDefaultProgram(QStringLiteral("/tmp/masks"));
        QEventLoop loop;
        QTimer poll;
        poll.callOnTimeout([&] {
            if (!host.messages.isEmpty())
                loop.quit();
        });
        poll.start(20);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        ASSERT_EQ(host.messages.size(), 1) << opener;
        EXPECT_TRUE(host.messages.first().contains(QStringLiteral("/tmp/masks"))) << opener;
    }
    // An opener that succeeds says nothing.
    OpenerHost host;
    host.setOpener(QStringLiteral("true"));
    host.openWithDefaultProgram(QStringLiteral("/tmp"));
    QEventLoop loop;
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(host.messages.isEmpty());
}

// Every topic button, every menu command and the tool bar carry an icon.
TEST_F(WindowItemsTest, TopicButtonsMenusAndToolBarHaveIcons)
{
    MainWindow& w = window();
    w.show();
    settle();
    for (const char* name : {"ShapeBtn", "ColorBtn", "PictureBtn", "VideoBtn", "ExtraBtn", "BendBtn", "StartBtn"}) {
        auto* button = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_GT(InkPixels(button->icon().pixmap(24, 24).toImage()), 40) << name;
    }
    int commands = 0;
    for (QAction* top : w.menuBar()->actions())
        for (QAction* action : top->menu()->actions()) {
            if (action->isSeparator())
                continue;
            ++commands;
            EXPECT_GT(InkPixels(action->icon().pixmap(16, 16).toImage()), 10) << action->text().toStdString();
        }
    EXPECT_GT(commands, 30);
    ASSERT_NE(w.toolBar(), nullptr);
    EXPECT_TRUE(w.toolBar()->isVisible());
    EXPECT_GE(w.toolBar()->actions().size(), 8);
    for (QAction* action : w.toolBar()->actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
        }
    }
    // A dark skin paints the theme's symbols in its light ink.
    w.selectSkin(11);
    const QImage dark = w.findChild<QAction*>(QStringLiteral("Savepicture1"))->icon().pixmap(16, 16).toImage();
    int light = 0;
    for (int y = 0; y < dark.height(); ++y)
        for (int x = 0; x < dark.width(); ++x)
            light += (qAlpha(dark.pixel(x, y)) > 128 && qGray(dark.pixel(x, y)) > 160) ? 1 : 0;
    EXPECT_GT(light, 10);
    w.selectSkin(0);
}

} // namespace
} // namespace qm::test
