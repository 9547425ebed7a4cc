// "Web update" in the Tools menu opens the web update window with what the
// update page offers; a file without a signature is refused in the window.

#include "app_fixture.h"

#include "app/host/update_window.h"
#include "core/net/internet_probe.h"
#include "support/local_http_server.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>

namespace qm::test {
namespace {

// Opens the web update window from the menu and feeds it from HTTP servers on this machine, one
// for the update page and, in the second test, another for the file itself. UpdatePageUrl is set
// before the menu item is triggered, since that is when the page is wanted. shownOnline() comes
// before the trigger as well, because it puts the internet flag in the state the update needs.
// Results are read from the window's own labels and status lines, and the host's message list must
// stay empty.
class UpdateWindowTest : public AppFixture {
protected:
    // The window shown and its first probe (of a port where nobody listens)
    // ended; then the internet counts as there.
    MainWindow& shownOnline()
    {
        MainWindow& w = window();
        w.show();
        settle();
        // The probe has to end before the flag is set by hand; one that ended later could set it
        // back to offline.
        EXPECT_TRUE(WaitForInternetProbes(q(), 60000));
        q().Internet->InternetAvailable = true;
        return w;
    }

    QAction* webUpdateItem(MainWindow& w)
    {
        auto* tools = w.menuBar()->findChild<QMenu*>(QStringLiteral("ToolsMenu"));
        // The menu and its item are looked up by object name, which leaves the visible text free
        // to be checked by the test.
        if (!tools)
            return nullptr;
        for (QAction* a : tools->actions())
            if (a->objectName() == u"Webupdate1")
                return a;
        return nullptr;
    }
};

QByteArray offer(const QByteArray& download)
{
    return LocalHttpServer::response("HTTP/1.1 200 OK",
                                     "<mxProduct>Quillmark</mxProduct><mxVersion>5.1.0.2</mxVersion><mxDownload>"
                                         + download + "</mxDownload><mxClientSideName>quillmark-5.1.run"
                                                      "</mxClientSideName>");
}

TEST_F(UpdateWindowTest, WebUpdateShowsTheOfferInTheDesignedWindow)
{
    // Download is never pressed in this test, so the address in the offer is only a text here and
    // is not fetched.
    LocalHttpServer server({{"/update.html", offer("https://quillmark.example/quillmark-5.1.run")}});
    q().UpdatePageUrl = QString::fromLatin1(server.url("/update.html"));
    MainWindow& w = shownOnline();
    QAction* item = webUpdateItem(w);
    ASSERT_NE(item, nullptr) << "\"Web update\" is in the Tools menu";
    EXPECT_EQ(item->text(), QStringLiteral("Web update"));
    EXPECT_FALSE(item->icon().isNull());
    item->trigger();
    settle();

    UpdateWindow* u = host.updateWindow();
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->isVisible());
    EXPECT_EQ(u->windowTitle(), QStringLiteral(" Quillmark web-update "));
    EXPECT_EQ(u->size(), QSize(520, 250));
    auto* group = u->findChild<QGroupBox*>(QStringLiteral("UpdateGroup"));
    ASSERT_NE(group, nullptr);
    // (520 - 493) / 2 is 13.5, which whole pixels turn into 13.
    EXPECT_EQ(group->geometry(), QRect(13, 8, 493, 195)); // centred
    EXPECT_EQ(group->title(), QStringLiteral(" Web update "));
    // The positions are relative to each label's parent, as QWidget::pos() gives them, not to the
    // window.
    const struct {
        const char* name;
        QPoint position;
        const char* text;
    } labels[] = {
        {"UpdateName1", QPoint(15, 24), "Product:"},
        {"UpdateName2", QPoint(15, 40), "File name:"},
        {"UpdateName3", QPoint(15, 78), "Your version:"},
        {"UpdateName4", QPoint(15, 94), "Version on offer:"},
        {"UpdateValue1", QPoint(260, 24), "Quillmark"},
        {"UpdateValue2", QPoint(260, 40), "quillmark-5.1.run"},
        {"UpdateValue3", QPoint(260, 78), "5.0.0.146"},
        {"UpdateValue4", QPoint(260, 94), "5.1.0.2"},
        {"UpdateStatus1", QPoint(15, 132), "A newer version of Quillmark is available."},
        {"UpdateStatus2", QPoint(15, 148), "Click Download to install the new version."},
    };
    for (const auto& l : labels) {
        // Adds the label's name to any failure inside the loop, which would otherwise not say
        // which row failed.
        SCOPED_TRACE(l.name);
        auto* label = group->findChild<QLabel*>(QLatin1String(l.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), l.position);
        EXPECT_EQ(label->text(), QLatin1String(l.text));
    }
    EXPECT_EQ(u->gauge()->geometry(), QRect(8, 170, 476, 16));
    EXPECT_EQ(u->gauge()->value(), 0);
    EXPECT_EQ(u->startButton()->geometry(), QRect(53, 212, 90, 25));
    EXPECT_EQ(u->startButton()->text(), QStringLiteral("Download"));
    EXPECT_TRUE(u->startButton()->isEnabled());
    EXPECT_EQ(u->cancelButton()->geometry(), QRect(383, 212, 90, 25));
    EXPECT_EQ(u->cancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(host.messages.isEmpty());

    // QUILLMARK_UPDATE_SHOT=file.png keeps a picture of the window to look at.
    if (const QString shot = qEnvironmentVariable("QUILLMARK_UPDATE_SHOT"); !shot.isEmpty())
        u->grab().save(shot);

    u->cancelButton()->click();
    EXPECT_FALSE(u->isVisible());
    // Cancel must clear both flags as well as hide the window, since they live in the shared state
    // and outlast it.
    EXPECT_FALSE(q().ProgressRunning);
    EXPECT_FALSE(q().UpdateWindowOpen);
}

TEST_F(UpdateWindowTest, AnUnsignedDownloadIsRefusedInTheWindowAndTheProgramStays)
{
    // A complete script that ends at once with status 0, so the missing signature is the thing
    // left to object to.
    const QByteArray file = "#!/bin/sh\nexit 0\n";
    // This server is made first because its address goes into the offer that the second one
    // serves.
    LocalHttpServer files({{"/quillmark-5.1.run", LocalHttpServer::response("HTTP/1.1 200 OK", file)}});
    LocalHttpServer pages({{"/update.html", offer(files.url("/quillmark-5.1.run"))}});
    q().UpdatePageUrl = QString::fromLatin1(pages.url("/update.html"));
    q().DownloadFolder = dir.filePath(QStringLiteral("downloads"));
    // The folder lies in the test's own directory and does not exist yet, so it is created before
    // the download needs it.
    ASSERT_TRUE(QDir().mkpath(q().DownloadFolder));
    MainWindow& w = shownOnline();
    webUpdateItem(w)->trigger();
    settle();
    UpdateWindow* u = host.updateWindow();
    ASSERT_NE(u, nullptr);
    u->startButton()->click();
    settle();
    EXPECT_TRUE(w.isVisible()) << "the program stays open";
    EXPECT_TRUE(u->isVisible());
    // value() gives an empty string for a missing index, so a status with too few lines fails the
    // checks below instead of reading out of range.
    const QStringList status = u->status();
    EXPECT_EQ(status.value(0), QStringLiteral("The download is complete."));
    EXPECT_TRUE(status.value(1).contains(QStringLiteral("No signature"))) << status.value(1).toStdString();
    // The refusal comes after the download: the file stays in the folder under its client side
    // name.
    EXPECT_TRUE(QFileInfo::exists(q().DownloadFolder + QStringLiteral("/quillmark-5.1.run")));
    EXPECT_TRUE(host.messages.isEmpty());
}

} // namespace
} // namespace qm::test
